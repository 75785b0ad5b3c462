// The cartoon's frame: its faces and the shown atoms and bonds sorted by depth, then painted.
#include "render/drawcartoon.h"

#include <allegro.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/frame.h"
#include "molecule/meshcache.h"
#include "render/bonds.h"
#include "render/displayshared.h"

namespace {

// As the shape renderer's: a face with a point nearer than this is passed over.
const float NEARLIMITZ = 11.0f;

// Fill tones: a face square to the eye at full colour, one edge-on at SHADEFLOOR of it, in
// NBSHADES steps.
const float SHADEFLOOR = 0.45f;
const int NBSHADES = 16;

enum itemkind : unsigned char { ITEMFACE, ITEMATOM, ITEMBOND };

// One thing to paint, by depth; for faces, the shade step.
struct paintitem {
  float z;
  int index;
  itemkind kind;
  unsigned char shade;
};

struct cartoonscratch {
  std::vector<point_3D> aligned;
  std::vector<point_2D> screen;
  std::vector<paintitem> items;
  std::vector<int> tones;  // palette entry * NBSHADES + shade, packed for the frame's depth
  const cartoonlevel* level = nullptr;
  bool fine = false;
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

const cartoonlevel& chooselevel(const cartoonmodel& model, const molecule3D& m) {
  const float pixels = FOCALFACTOR * model.angstrom / tracedepth(model, m);
  return pixels >= FINEPIXELSPERANGSTROM ? model.fine : model.coarse;
}

void packtones(const cartoonmodel& model, cartoonscratch& s) {
  s.tones.resize(model.palette.size() * NBSHADES);
  for (size_t p = 0; p < model.palette.size(); p++)
    for (int k = 0; k < NBSHADES; k++) {
      const float f = SHADEFLOOR + (1 - SHADEFLOOR) * k / (NBSHADES - 1);
      const rgbcolor& c = model.palette[p];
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

void gatherfaces(const cartoonlevel& level, cartoonscratch& s) {
  for (int i = 0; i < static_cast<int>(level.faces.size()); i++) {
    float cosine, depth;
    if (!faceshade(level.faces[i], s.aligned, cosine, depth)) continue;
    const int shade = std::min(NBSHADES - 1, static_cast<int>(cosine * NBSHADES));
    s.items.push_back({depth, i, ITEMFACE, static_cast<unsigned char>(shade)});
  }
}

void gatheratoms(const cartoonmodel& model, molecule3D& m, cartoonscratch& s) {
  for (int atom : model.shownatoms)
    s.items.push_back({m.atoms[atom].alignedorigin.z, atom, ITEMATOM, 0});
  for (int link : model.shownbonds) {
    shape3D& a = m.atoms[m.links[link].atom1];
    shape3D& b = m.atoms[m.links[link].atom2];
    if (!clipbond(a, b)) continue;
    s.items.push_back({(a.alignedorigin.z + b.alignedorigin.z) / 2, link, ITEMBOND, 0});
  }
}

void paintface(const cartoonmodel& model, const ribbonface& f, int shade, const cartoonscratch& s,
               BITMAP* frame) {
  const int color = s.tones[model.residuecolor[f.residue] * NBSHADES + shade];
  const point_2D& a = s.screen[f.corners[0]];
  const point_2D& b = s.screen[f.corners[1]];
  const point_2D& c = s.screen[f.corners[2]];
  if (f.nbcorners == 3) {
    triangle(frame, static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x),
             static_cast<int>(b.y), static_cast<int>(c.x), static_cast<int>(c.y), color);
    return;
  }
  const point_2D& d = s.screen[f.corners[3]];
  const int corners[8] = {static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x),
                          static_cast<int>(b.y), static_cast<int>(c.x), static_cast<int>(c.y),
                          static_cast<int>(d.x), static_cast<int>(d.y)};
  polygon(frame, 4, corners, color);
}

// Whether the pixel lies inside the face's screen polygon (either winding).
bool holds(const ribbonface& f, const std::vector<point_2D>& screen, float x, float y) {
  bool inside = false;
  for (int j = 0, k = f.nbcorners - 1; j < f.nbcorners; k = j++) {
    const point_2D& a = screen[f.corners[j]];
    const point_2D& b = screen[f.corners[k]];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

}  // namespace

void drawcartoon(const cartoonmodel& model, molecule3D& m, BITMAP* frame) {
  cartoonscratch& s = scratch();
  s.items.clear();
  s.level = nullptr;
  s.fine = false;
  if (model.anchor >= 0 && model.anchor < m.nbatoms) {
    const cartoonlevel& level = chooselevel(model, m);
    const int n = static_cast<int>(level.offsets.size());
    s.aligned.resize(n);
    s.screen.resize(n);
    generatepointslike(m.atoms[model.anchor], level.offsets.data(), n, s.aligned.data(),
                       s.screen.data());
    packtones(model, s);
    gatherfaces(level, s);
    s.level = &level;
    s.fine = &level == &model.fine;
  }
  gatheratoms(model, m, s);
  // Farthest first; equal depths keep their gathering order, so a frame is the same every time.
  std::stable_sort(s.items.begin(), s.items.end(),
                   [](const paintitem& a, const paintitem& b) { return a.z > b.z; });
  for (const paintitem& item : s.items) {
    switch (item.kind) {
      case ITEMFACE: paintface(model, s.level->faces[item.index], item.shade, s, frame); break;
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
  for (auto item = s.items.rbegin(); item != s.items.rend(); ++item) {
    if (item->kind == ITEMFACE) {
      const ribbonface& f = s.level->faces[item->index];
      if (holds(f, s.screen, px, py)) return model.traceatoms[f.residue];
    } else if (item->kind == ITEMATOM) {
      const shape3D& atom = m.atoms[item->index];
      const float reach = FOCALFACTOR * m.sharedmeshes->meshof(atom, item->index).outerradius /
                          std::max(atom.alignedorigin.z, NEARLIMITZ);
      const float dx = px - atom.screenorigin.x, dy = py - atom.screenorigin.y;
      if (dx * dx + dy * dy <= reach * reach) return item->index;
    }
  }
  return -1;
}

bool lastcartoonwasfine() { return scratch().fine; }
