// The cartoon's frame: its faces and the shown atoms and bonds sorted by depth, then painted.
#include "render/drawcartoon.h"

#include <allegro.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "geometry/frame.h"
#include "molecule/meshcache.h"
#include "render/bonds.h"
#include "render/colortable.h"
#include "render/convexfill.h"
#include "render/depthkeys.h"
#include "render/displayshape.h"
#include "render/displayshared.h"

namespace {

// Fill tones: a face square to the eye at full colour, one edge-on at SHADEFLOOR of it, in
// NBSHADES steps.
const float SHADEFLOOR = 0.45f;
const int NBSHADES = 16;

// Items fetched this far ahead of the one painted.
const int PREFETCHAHEAD = 8;

// Screen coordinates beyond this are held at it: a face that far out is off the frame anyway.
const float FARPIXELS = 1e6f;

enum itemkind : unsigned char { ITEMFACE, ITEMATOM, ITEMBOND };

// One thing to paint: a face as it is filled (its colour and corners in whole pixels, its index
// for the pick), an atom or a bond by index.
struct paintitem {
  itemkind kind;
  int nbcorners;
  int index;
  int color;
  int corners[8];
};

struct cartoonscratch {
  std::vector<point_3D> aligned;
  std::vector<point_2D> screen;
  std::vector<paintitem> items;
  // Per item, its depth's key above and its place below: sorted, farthest first.
  std::vector<std::uint64_t> order, spare;
  std::vector<int> tones;  // palette entry * NBSHADES + shade, packed for the frame's depth
  int levelindex = -1;     // the model's level drawn, -1 for no ribbon
};

cartoonscratch& scratch() {
  static cartoonscratch s;
  return s;
}

point_3D difference(const point_3D& a, const point_3D& b) {
  point_3D d;
  d.setcoords(a.x - b.x, a.y - b.y, a.z - b.z);
  return d;
}

// The trace atoms' mean depth, in front of the near limit however the molecule lies.
float tracedepth(const cartoonmodel& model, const molecule3D& m) {
  double sum = 0;
  for (int atom : model.traceatoms) sum += m.atoms[atom].alignedorigin.z;
  const float depth =
      model.traceatoms.empty() ? 0 : static_cast<float>(sum / model.traceatoms.size());
  return std::max(depth, NEARLIMITZ);
}

// The palette's tones, then one more row for the highlighted residue's colour.
void packtones(const cartoonmodel& model, const rgbcolor& highlight, cartoonscratch& s) {
  const size_t nbcolors = model.palette.size() + 1;
  s.tones.resize(nbcolors * NBSHADES);
  for (size_t p = 0; p < nbcolors; p++)
    for (int k = 0; k < NBSHADES; k++) {
      const float f = SHADEFLOOR + (1 - SHADEFLOOR) * k / (NBSHADES - 1);
      const rgbcolor& c = p < model.palette.size() ? model.palette[p] : highlight;
      s.tones[p * NBSHADES + k] =
          makecol(static_cast<int>(c.r * f), static_cast<int>(c.g * f), static_cast<int>(c.b * f));
    }
}

// A face seen from the eye at the origin, with the cosine of its slant; false when it is turned
// away, edge-on, or reaches nearer than the near limit.
bool faceshade(const ribbonface& f, const std::vector<point_3D>& p, float& cosine, float& depth) {
  float z = 0;
  for (int j = 0; j < f.nbcorners; j++) {
    if (!(p[f.corners[j]].z >= NEARLIMITZ)) return false;
    z += p[f.corners[j]].z;
  }
  const point_3D& a = p[f.corners[0]];
  const point_3D u = difference(p[f.corners[2]], a);
  const point_3D v = f.nbcorners == 4 ? difference(p[f.corners[3]], p[f.corners[1]])
                                      : difference(p[f.corners[1]], a);
  // Quads (c2 - c0) x (c3 - c1) point out; triangles (c1 - c0) x (c2 - c0), so the sign flips.
  const float sign = f.nbcorners == 4 ? 1.0f : -1.0f;
  const float nx = sign * (u.y * v.z - u.z * v.y), ny = sign * (u.z * v.x - u.x * v.z),
              nz = sign * (u.x * v.y - u.y * v.x);
  const float facing = -(nx * a.x + ny * a.y + nz * a.z);
  if (!(facing > 0)) return false;
  const float lengths =
      std::sqrt((nx * nx + ny * ny + nz * nz) * (a.x * a.x + a.y * a.y + a.z * a.z));
  cosine = lengths > 0 ? facing / lengths : 1;
  depth = z / f.nbcorners;
  return true;
}

// Items keep their place below their depth's key, and the sort keeps places in order among equal
// depths: of equal depths the first gathered is painted first and picked last.
void additem(cartoonscratch& s, float z, const paintitem& item) {
  const std::uint32_t place = static_cast<std::uint32_t>(s.items.size());
  s.order.push_back(keyedentry(farfirstkey(z), place));
  s.items.push_back(item);
}

const paintitem& itemof(const cartoonscratch& s, std::uint64_t entry) {
  return s.items[payloadof(entry)];
}

// A screen coordinate in whole pixels, kept within reach of an int however near the eye it lies.
int topixel(float v) { return static_cast<int>(std::max(-FARPIXELS, std::min(FARPIXELS, v))); }

void gatherfaces(const cartoonmodel& model, const cartoonlevel& level, int highlighted,
                 cartoonscratch& s) {
  const int highlightcolor = static_cast<int>(model.palette.size());
  for (int i = 0; i < static_cast<int>(level.faces.size()); i++) {
    const ribbonface& f = level.faces[i];
    float cosine, depth;
    if (!faceshade(f, s.aligned, cosine, depth)) continue;
    const int shade = std::min(NBSHADES - 1, static_cast<int>(cosine * NBSHADES));
    const int color = f.residue == highlighted ? highlightcolor : model.residuecolor[f.residue];
    paintitem item = {ITEMFACE, f.nbcorners, i, s.tones[color * NBSHADES + shade], {}};
    for (int j = 0; j < f.nbcorners; j++) {
      item.corners[2 * j] = topixel(s.screen[f.corners[j]].x);
      item.corners[2 * j + 1] = topixel(s.screen[f.corners[j]].y);
    }
    additem(s, depth, item);
  }
}

// Atoms and bonds whose depth is a number and that the cache shows; a NaN place draws nothing
// anyway. The atoms drawn are LOOKMESH in the frame's looks, for the highlight's marks.
void gatheratoms(const cartoonmodel& model, molecule3D& m, cartoonscratch& s,
                 std::vector<unsigned char>& looks) {
  const meshcache& cache = *m.sharedmeshes;
  for (int atom : model.shownatoms) {
    const float z = m.atoms[atom].alignedorigin.z;
    if (z != z || !cache.isshown(atom)) continue;
    additem(s, z, {ITEMATOM, 0, atom, 0, {}});
    looks[atom] = LOOKMESH;
  }
  for (int link : model.shownbonds) {
    const moleculelink& ends = m.links[link];
    if (!cache.isshown(ends.atom1) || !cache.isshown(ends.atom2)) continue;
    shape3D& a = m.atoms[ends.atom1];
    shape3D& b = m.atoms[ends.atom2];
    if (!clipbond(a, b)) continue;
    const float z = (a.alignedorigin.z + b.alignedorigin.z) / 2;
    if (z == z) additem(s, z, {ITEMBOND, 0, link, 0, {}});
  }
}

// Whether the pixel lies inside the face's polygon as filled (either winding).
bool holds(const paintitem& f, float x, float y) {
  bool inside = false;
  for (int j = 0, k = f.nbcorners - 1; j < f.nbcorners; k = j++) {
    const float ax = f.corners[2 * j], ay = f.corners[2 * j + 1];
    const float bx = f.corners[2 * k], by = f.corners[2 * k + 1];
    if ((ay > y) != (by > y) && x < (bx - ax) * (y - ay) / (by - ay) + ax) inside = !inside;
  }
  return inside;
}

}  // namespace

// In the base frame's pixels, as the atoms' looks are chosen.
int choosecartoonlevel(const cartoonmodel& model, const molecule3D& m, float detail) {
  const float pixels = detail * basepixels(FOCALFACTOR * model.angstrom / tracedepth(model, m));
  int l = 0;
  while (l + 1 < NBCARTOONLEVELS && !(pixels >= CartoonDetails[l].frompixels)) l++;
  return l;
}

// The first residue whose trace atom shows another colour code than it was built with, or -1.
int findhighlightedresidue(const cartoonmodel& model, const molecule3D& m) {
  for (size_t k = 0; k < model.traceatoms.size() && k < model.tracecodes.size(); k++)
    if (m.atoms[model.traceatoms[k]].colorcode != model.tracecodes[k]) return static_cast<int>(k);
  return -1;
}

void drawcartoon(const cartoonmodel& model, molecule3D& m, BITMAP* frame) {
  cartoonscratch& s = scratch();
  s.items.clear();
  s.order.clear();
  s.levelindex = -1;
  if (model.anchor >= 0 && model.anchor < m.nbatoms) {
    const int levelindex = choosecartoonlevel(model, m);
    const cartoonlevel& level = model.levels[levelindex];
    const int n = static_cast<int>(level.offsets.size());
    s.aligned.resize(n);
    s.screen.resize(n);
    generatepointslike(m.atoms[model.anchor], level.offsets.data(), n, s.aligned.data(),
                       s.screen.data());
    const int highlighted = findhighlightedresidue(model, m);
    const rgbcolor highlight =
        lookupcolor(highlighted >= 0 ? m.atoms[model.traceatoms[highlighted]].colorcode : 0);
    packtones(model, highlight, s);
    gatherfaces(model, level, highlighted, s);
    s.levelindex = levelindex;
  }
  // A trace atom is marked as a mark is: a small ring about its place on the ribbon.
  std::vector<unsigned char>& looks = resetatomlooks(m.nbatoms);
  if (s.levelindex >= 0)
    for (int atom : model.traceatoms) looks[atom] = LOOKMARK;
  gatheratoms(model, m, s, looks);
  sortbykey(s.order, s.spare);
  const int nbitems = static_cast<int>(s.order.size());
  for (int k = 0; k < nbitems; k++) {
    // Items lie in the order they were gathered, not painted: the one a few ahead is fetched
    // while this one is filled.
    if (k + PREFETCHAHEAD < nbitems) __builtin_prefetch(&itemof(s, s.order[k + PREFETCHAHEAD]));
    const paintitem& item = itemof(s, s.order[k]);
    switch (item.kind) {
      case ITEMFACE: fillconvex(frame, item.corners, item.nbcorners, item.color); break;
      case ITEMATOM: displaysharedatom(m, item.index, frame); break;
      case ITEMBOND: {
        const moleculelink& link = m.links[item.index];
        drawbond(frame, m.atoms[link.atom1], m.atoms[link.atom2], link.linktype);
        break;
      }
    }
  }
}

void drawcartoonframe(const cartoonmodel& model, molecule3D& molecule, BITMAP* frame) {
  clear_bitmap(frame);
  molecule.generateall();
  drawcartoon(model, molecule, frame);
}

int findcartoonat(const cartoonmodel& model, const molecule3D& m, int x, int y) {
  const cartoonscratch& s = scratch();
  const float px = x + 0.5f, py = y + 0.5f;
  for (auto entry = s.order.rbegin(); entry != s.order.rend(); ++entry) {
    const paintitem& item = itemof(s, *entry);
    if (item.kind == ITEMFACE) {
      if (holds(item, px, py))
        return model.traceatoms[model.levels[s.levelindex].faces[item.index].residue];
    } else if (item.kind == ITEMATOM) {
      const shape3D& atom = m.atoms[item.index];
      const float reach = FOCALFACTOR * m.sharedmeshes->meshof(atom, item.index).outerradius /
                          std::max(atom.alignedorigin.z, NEARLIMITZ);
      const float dx = px - atom.screenorigin.x, dy = py - atom.screenorigin.y;
      if (dx * dx + dy * dy <= reach * reach) return item.index;
    }
  }
  return -1;
}

int lastcartoonlevel() { return scratch().levelindex; }
