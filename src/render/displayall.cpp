// A whole molecule: every bond as a bundle of grey lines, then every atom, farthest first.
#include "render/displayall.h"

#include <allegro.h>

#include <vector>

#include "molecule/molecule3D.h"
#include "render/displayshape.h"

namespace {

// A bond end nearer than this plane is moved onto it before the bond is drawn.
const float NEARPLANEZ = 1.0f;

const int BONDGREY = 240;

// Copies of the centre-to-centre segment, each shifted down the screen by one offset (never
// across, whatever the bond's direction), drawn in the order listed.
struct bondpattern {
  int linktype;
  int nblines;
  int offsets[9];
};

const bondpattern BondPatterns[] = {
    // linktype  nblines  offsets
    {1,          3,       {0, +1, -1}},
    {2,          6,       {-5, -4, -6, +5, +6, +4}},
};

// Any other linktype (3 in the catalogue).
const bondpattern TRIPLEBONDPATTERN = {3, 9, {-10, -9, -11, 0, +1, -1, +10, +11, +9}};

// Depth ranks of molecules up to this size need no allocation; the catalogue's largest has 24.
const int RANKSONSTACK = 32;

const bondpattern& patternfor(int linktype) {
  for (const bondpattern& pattern : BondPatterns)
    if (pattern.linktype == linktype) return pattern;
  return TRIPLEBONDPATTERN;
}

// Moves the end behind the near plane to where the segment to the end in front meets it, and
// reprojects that atom; its aligned points are untouched, so its faces stay where they were.
void moveontonearplane(shape3D& behind, const point_3D& infront) {
  point_3D& n = behind.alignedorigin;
  const float t = (NEARPLANEZ - n.z) / (infront.z - n.z);
  n.x = n.x + (infront.x - n.x) * t;
  n.y = n.y + (infront.y - n.y) * t;
  n.z = NEARPLANEZ;
  behind.generatescreencoords();
}

// False when both ends lie behind the near plane: such a bond is neither drawn nor moved.
bool clipbond(shape3D& a, shape3D& b) {
  const bool abehind = a.alignedorigin.z < NEARPLANEZ;
  const bool bbehind = b.alignedorigin.z < NEARPLANEZ;
  if (abehind && bbehind) return false;
  if (abehind) moveontonearplane(a, b.alignedorigin);
  if (bbehind) moveontonearplane(b, a.alignedorigin);
  return true;
}

void drawbond(BITMAP* bmp, const shape3D& a, const shape3D& b, int linktype) {
  const int x1 = static_cast<int>(a.screenorigin.x);
  const int y1 = static_cast<int>(a.screenorigin.y);
  const int x2 = static_cast<int>(b.screenorigin.x);
  const int y2 = static_cast<int>(b.screenorigin.y);
  const bondpattern& pattern = patternfor(linktype);
  const int grey = makecol(BONDGREY, BONDGREY, BONDGREY);  // the same packed value for every line
  for (int k = 0; k < pattern.nblines; k++) {
    const int d = pattern.offsets[k];
    line(bmp, x1, y1 + d, x2, y2 + d, grey);
  }
}

// In links order: a moved end stays moved, so a later bond of the same atom starts from there.
void drawbonds(molecule3D& m, BITMAP* bmp) {
  for (int i = 0; i < m.nblinks; i++) {
    const moleculelink& link = m.links[i];
    shape3D& a = m.atoms[link.atom1];
    shape3D& b = m.atoms[link.atom2];
    if (clipbond(a, b)) drawbond(bmp, a, b, link.linktype);
  }
}

// rank[i] = how many atoms lie strictly farther than atom i, by centre z after any bond moves.
void rankbydepth(const molecule3D& m, int* rank) {
  for (int i = 0; i < m.nbatoms; i++) {
    rank[i] = 0;
    for (int j = 0; j < m.nbatoms; j++)
      if (m.atoms[j].alignedorigin.z > m.atoms[i].alignedorigin.z) rank[i]++;
  }
}

// Farthest first, so nearer atoms paint over farther ones; equal depths in index order.
void drawatomsfarthestfirst(molecule3D& m, BITMAP* bmp) {
  int onstack[RANKSONSTACK];
  std::vector<int> onheap;
  int* rank = onstack;
  if (m.nbatoms > RANKSONSTACK) {
    onheap.resize(m.nbatoms);
    rank = onheap.data();
  }
  rankbydepth(m, rank);
  for (int r = 0; r < m.nbatoms; r++)
    for (int j = 0; j < m.nbatoms; j++)
      if (rank[j] == r) displayshape(m.atoms[j], bmp);
}

}  // namespace

void displayall(molecule3D& molecule, BITMAP* bmp) {
  drawbonds(molecule, bmp);
  drawatomsfarthestfirst(molecule, bmp);
}
