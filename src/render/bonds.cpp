// Bonds: the near-plane cut and the patterns of shifted lines for single, double and triple.
#include "render/bonds.h"

#include <allegro.h>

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

// clang-format off
const bondpattern BondPatterns[] = {
    // linktype  nblines  offsets
    {1,          3,       {0, +1, -1}},
    {2,          6,       {-5, -4, -6, +5, +6, +4}},
};
// clang-format on

// Any other linktype (3 in the catalogue).
const bondpattern TRIPLEBONDPATTERN = {3, 9, {-10, -9, -11, 0, +1, -1, +10, +11, +9}};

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

}  // namespace

bool clipbond(shape3D& a, shape3D& b) {
  const bool abehind = a.alignedorigin.z < NEARPLANEZ;
  const bool bbehind = b.alignedorigin.z < NEARPLANEZ;
  if (abehind && bbehind) return false;
  if (abehind) moveontonearplane(a, b.alignedorigin);
  if (bbehind) moveontonearplane(b, a.alignedorigin);
  return true;
}

void bondoffsetrange(int linktype, int& lowest, int& highest) {
  const bondpattern& pattern = patternfor(linktype);
  lowest = highest = pattern.offsets[0];
  for (int k = 1; k < pattern.nblines; k++) {
    if (pattern.offsets[k] < lowest) lowest = pattern.offsets[k];
    if (pattern.offsets[k] > highest) highest = pattern.offsets[k];
  }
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
