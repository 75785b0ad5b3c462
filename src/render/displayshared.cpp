// Shared-mesh molecules: depth by sort, a coverage pass nearest first, then the picture farthest
// first.
#include "render/displayshared.h"

#include <allegro.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/frame.h"
#include "geometry/trigo.h"
#include "molecule/meshcache.h"
#include "render/bonds.h"
#include "render/colortable.h"
#include "render/coveragemask.h"
#include "render/depthorder.h"
#include "render/discsweep.h"
#include "render/displayshape.h"
#include "render/drawstyles.h"
#include "render/stylebonds.h"

namespace {

// Under this, a disc is a filled square, its half side this part of the radius: the outlines of
// a mesh that small fill a square of about that size.
const float CIRCLEPIXELS = 2.0f;
const float SQUAREPART = 0.8f;

// Atoms reaching nearer than this are always drawn with their mesh and take no part in hiding:
// the shape renderer passes over their faces with a point nearer than its limit.
const float NEARZ = NEARLIMITZ + 1;

// Slack for corners truncated to whole pixels and for outlines one pixel wide.
const float INNERMARGIN = 2.0f;
const float OUTERMARGIN = 2.0f;

// A disc is an octagon: its sides lie this far in from the circle through its corners. One of
// more than ROUNDPIXELS has ROUNDCORNERS corners, and a ring at RINGPART of its radius in its
// outline colour over the face's tone, as the lines over a mesh's faces.
const float OCTAGONINNER = 0.92f;
const int NBDISCCORNERS = 8;
const float ROUNDPIXELS = 6.0f;
const int ROUNDCORNERS = 16;
const float RINGPART = 0.6f;

struct framescratch {
  std::vector<unsigned char> bondshown;  // per link, what the near-plane cut left
  std::vector<depthentry> order;
  std::vector<unsigned char> looks;   // per atom, an atomlook
  std::vector<unsigned char> bonded;  // per atom, whether a drawn bond ends on it
  std::vector<depthentry> bondorder;  // drawn links by their middle's depth, farthest first
  coveragemask mask;
};

framescratch& scratch() {
  static framescratch s;
  return s;
}

// Atoms a few places ahead in the depth order are fetched while this one is drawn: the order
// jumps about the atoms, and each visit waits on memory otherwise.
const int PREFETCHAHEAD = 24;
const size_t CACHELINE = 64;

// Inlined where it is used: as a call of its own, it would be found to have no effect and be
// dropped.
[[gnu::always_inline]] inline void prefetchatom(const molecule3D& m, int index) {
  const char* atom = reinterpret_cast<const char*>(&m.atoms[index]);
  for (size_t offset = 0; offset < sizeof(shape3D); offset += CACHELINE)
    __builtin_prefetch(atom + offset);
  __builtin_prefetch(atom + sizeof(shape3D) - 1);  // a record may reach into one more line
  __builtin_prefetch(&m.sharedmeshes->spherepick[index]);
}

// The atom's own place, angles and colour in the shared mesh (full or coarse), then the coordinate
// stages and the shape renderer: the arithmetic a mesh of its own would go through.
void drawmesh(cachedmesh& mesh, const shape3D& atom, BITMAP* bmp) {
  shape3D& s = mesh.shape;
  s.worldorigin = atom.worldorigin;
  s.anglex = atom.anglex;
  s.angley = atom.angley;
  s.anglez = atom.anglez;
  s.colorcode = atom.colorcode;
  s.generateallcoords();
  displayshape(s, bmp);
}

// How far off the view axis the centre lies, as a tangent: the silhouette of an atom there is
// stretched along the line to the screen's centre.
float offaxis(const shape3D& atom) {
  const float dx = atom.screenorigin.x - SCREENCENTREX;
  const float dy = atom.screenorigin.y - SCREENCENTREY;
  return std::sqrt(dx * dx + dy * dy) / FOCALFACTOR;
}

// The circle of radius r about the centre across the line of sight, projected as a polygon of n
// corners, so that atoms off the axis stretch as their meshes do.
void projectcircle(const point_3D& c, float r, int n, int* vertices) {
  const float length = std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z);
  const float vx = c.x / length, vy = c.y / length, vz = c.z / length;
  float tx = -vy, ty = vx;  // across the line of sight, level with the screen
  const float tlength = std::sqrt(tx * tx + ty * ty);
  if (tlength < 1e-6f) {
    tx = 1;
    ty = 0;
  } else {
    tx /= tlength;
    ty /= tlength;
  }
  const float wx = -vz * ty, wy = vz * tx, wz = vx * ty - vy * tx;  // v x t
  for (int k = 0; k < n; k++) {
    const float a = k * (2 * static_cast<float>(PI) / n);
    const float ca = r * std::cos(a), sa = r * std::sin(a);
    const float px = c.x + ca * tx + sa * wx;
    const float py = c.y + ca * ty + sa * wy;
    const float pz = c.z + sa * wz;
    vertices[2 * k] = static_cast<int>(px * FOCALFACTOR / pz + SCREENCENTREX);
    vertices[2 * k + 1] = static_cast<int>(py * -FOCALFACTOR / pz + SCREENCENTREY);
  }
}

void outlinepolygon(BITMAP* bmp, int n, const int* vertices, int color) {
  for (int k = 0; k < n; k++) {
    const int j = k + 1 < n ? k + 1 : 0;
    line(bmp, vertices[2 * k], vertices[2 * k + 1], vertices[2 * j], vertices[2 * j + 1], color);
  }
}

// The ball of radius r about the centre seen from the eye: a disc across the line of sight.
void drawdisc(const shape3D& atom, float r, float radius, BITMAP* bmp) {
  const int color = basecolor(atom.colorcode);
  const point_3D& c = atom.alignedorigin;
  if (radius < CIRCLEPIXELS) {
    const float x = atom.screenorigin.x, y = atom.screenorigin.y, half = SQUAREPART * radius;
    rectfill(bmp, static_cast<int>(x - half), static_cast<int>(y - half),
             static_cast<int>(x + half), static_cast<int>(y + half), color);
    return;
  }
  if (radius < ROUNDPIXELS) {
    int vertices[2 * NBDISCCORNERS];
    projectcircle(c, r, NBDISCCORNERS, vertices);
    polygon(bmp, NBDISCCORNERS, vertices, color);
    return;
  }
  int vertices[2 * ROUNDCORNERS];
  projectcircle(c, r, ROUNDCORNERS, vertices);
  polygon(bmp, ROUNDCORNERS, vertices, color - makecol(15, 15, 20));
  outlinepolygon(bmp, ROUNDCORNERS, vertices, color);
  projectcircle(c, RINGPART * r, ROUNDCORNERS, vertices);
  outlinepolygon(bmp, ROUNDCORNERS, vertices, color);
}

// The tones of a space-filling disc: small ones plain, larger ones with a rim and a ring.
disctones tonesof(const shape3D& atom, float radius) {
  const int color = basecolor(atom.colorcode);
  return radius < ROUNDPIXELS ? disctones{color, color, 0}
                              : disctones{color - makecol(15, 15, 20), color, RINGPART};
}

// Paints pixels a sweep painted back to black.
void unsweep(const coveragemask& mask, BITMAP* bmp) {
  for (int y = 0; y < FRAMEHEIGHT && y < bmp->h; y++)
    for (int w = 0; w < mask.wordsperrow; w++) {
      const std::uint64_t word = mask.bits[static_cast<size_t>(y) * mask.wordsperrow + w];
      for (int b = 0; word != 0 && b < 64; b++)
        if ((word >> b) & 1 && w * 64 + b < bmp->w) putpixel(bmp, w * 64 + b, y, 0);
    }
}

// Nearest first: each atom is hidden when nearer ones surely paint all it could, else it is
// given its look and covers what it surely paints. With sweepinto (space-filling balls), discs
// are painted there at once instead, each pixel once, so that hiding is exact where the cover's
// margins would leave small balls almost nothing to cover; a disc that paints nothing is hidden.
// False when the sweep meets a ball that needs its mesh: the caller then chooses again without.
bool chooselooks(molecule3D& m, framescratch& f, BITMAP* sweepinto = nullptr) {
  meshcache& cache = *m.sharedmeshes;
  f.looks.assign(m.nbatoms, LOOKMESH);
  f.mask.clear();
  const stylerow& style = Styles[cache.style];
  const bool marks = style.atoms == ATOMSNONE;
  for (int k = m.nbatoms - 1; k >= 0; k--) {
    if (k >= PREFETCHAHEAD) prefetchatom(m, f.order[k - PREFETCHAHEAD].index);
    const int i = f.order[k].index;
    if (!cache.isshown(i)) {
      f.looks[i] = LOOKHIDDEN;
      continue;
    }
    if (marks) {
      f.looks[i] = LOOKMARK;
      continue;
    }
    const shape3D& atom = m.atoms[i];
    const cachedmesh& mesh = cache.meshof(atom, i);
    const float z = atom.alignedorigin.z;
    if (!(z - mesh.outerradius >= NEARZ)) {  // NaN included
      if (sweepinto != nullptr) return false;
      continue;
    }
    const float tangent = offaxis(atom);
    const float sx = atom.screenorigin.x, sy = atom.screenorigin.y;
    if (sweepinto != nullptr) {
      const float radius = silhouettepixels(atom, mesh);
      if (!(basepixels(radius) < style.discpixels)) return false;
      const bool painted =
          paintuncovereddisc(sweepinto, f.mask, sx, sy, radius, tonesof(atom, radius));
      f.looks[i] = painted ? LOOKDISC : LOOKHIDDEN;
      continue;
    }
    const float outer = FOCALFACTOR * mesh.outerradius / (z - mesh.outerradius) * (1 + tangent);
    if (cache.skiphidden && f.mask.isdisccovered(sx, sy, outer + OUTERMARGIN)) {
      f.looks[i] = LOOKHIDDEN;
      continue;
    }
    const float onaxis = FOCALFACTOR * mesh.outerradius / z;
    // Measured in the base frame's pixels, so a larger frame picks the looks the base frame would
    // and draws them larger: the same picture, scaled (the ratio is exactly 1 at the base).
    const float silhouette = basepixels(onaxis * std::sqrt(1 + tangent * tangent));
    if (silhouette < style.discpixels) {
      f.looks[i] = LOOKDISC;
      f.mask.coverdisc(sx, sy, OCTAGONINNER * onaxis - INNERMARGIN);
    } else if (silhouette < style.exactpixels) {
      f.looks[i] = LOOKCOARSE;
      const float inner = cache.coarsemeshof(atom, i).innerradius;
      f.mask.coverdisc(sx, sy, FOCALFACTOR * inner / z - INNERMARGIN);
    } else {
      f.mask.coverdisc(sx, sy, FOCALFACTOR * mesh.innerradius / z - INNERMARGIN);
    }
  }
  return true;
}

// A bond is passed over when every pixel of its lines' bounding box is covered by atoms.
bool isbondhidden(const molecule3D& m, const moleculelink& link, const coveragemask& mask) {
  const point_2D& a = m.atoms[link.atom1].screenorigin;
  const point_2D& b = m.atoms[link.atom2].screenorigin;
  const float reach = 4000.0f;  // beyond this a box is not worth testing
  if (!(std::fabs(a.x) < reach && std::fabs(a.y) < reach && std::fabs(b.x) < reach &&
        std::fabs(b.y) < reach))
    return false;
  int lowest, highest;
  bondoffsetrange(link.linktype, lowest, highest);
  const int x1 = static_cast<int>(a.x), y1 = static_cast<int>(a.y);
  const int x2 = static_cast<int>(b.x), y2 = static_cast<int>(b.y);
  return mask.isboxcovered(std::min(x1, x2), std::min(y1, y2) + lowest, std::max(x1, x2),
                           std::max(y1, y2) + highest);
}

void drawbundles(molecule3D& m, const framescratch& f, BITMAP* bmp) {
  const bool skiphidden = m.sharedmeshes->skiphidden;
  for (int i = 0; i < m.nblinks; i++) {
    const moleculelink& link = m.links[i];
    if (!f.bondshown[i] || (skiphidden && isbondhidden(m, link, f.mask))) continue;
    drawbond(bmp, m.atoms[link.atom1], m.atoms[link.atom2], link.linktype);
  }
}

// Lines in links order; an atom that ends none of them gets a mark of its own.
void drawhalflines(molecule3D& m, framescratch& f, BITMAP* bmp) {
  f.bonded.assign(m.nbatoms, 0);
  for (int i = 0; i < m.nblinks; i++) {
    if (!f.bondshown[i]) continue;
    const moleculelink& link = m.links[i];
    drawhalflinebond(bmp, m.atoms[link.atom1], m.atoms[link.atom2]);
    f.bonded[link.atom1] = f.bonded[link.atom2] = 1;
  }
}

// A hidden atom (most of a large one's, behind nearer ones) is passed over before its record is
// read: the order visits atoms all over memory.
void drawatom(molecule3D& m, const framescratch& f, int index, BITMAP* bmp) {
  const unsigned char look = f.looks[index];
  if (look == LOOKHIDDEN) return;
  const shape3D& atom = m.atoms[index];
  meshcache& cache = *m.sharedmeshes;
  cachedmesh& mesh = cache.meshof(atom, index);
  switch (look) {
    case LOOKMESH: drawmesh(mesh, atom, bmp); break;
    case LOOKCOARSE: drawmesh(cache.coarsemeshof(atom, index), atom, bmp); break;
    case LOOKDISC: drawdisc(atom, mesh.outerradius, silhouettepixels(atom, mesh), bmp); break;
    case LOOKMARK:
      if (!f.bonded[index] && atom.alignedorigin.z >= NEARZ) drawlonemark(bmp, atom, MARKPIXELS);
      break;
    default: break;
  }
}

// Atoms of the depth order from first to last (exclusive), farthest first.
void drawatoms(molecule3D& m, const framescratch& f, int first, int last, BITMAP* bmp) {
  for (int k = first; k < last; k++) {
    if (k + PREFETCHAHEAD < last) {
      const int ahead = f.order[k + PREFETCHAHEAD].index;
      if (f.looks[ahead] != LOOKHIDDEN) prefetchatom(m, ahead);
    }
    drawatom(m, f, f.order[k].index, bmp);
  }
}

// Sticks and the balls at their joints in one order, farthest first by the sticks' middles and
// the atoms' centres, so that a near stick paints over a far ball and a near ball over a far
// stick.
void drawatomsamongsticks(molecule3D& m, framescratch& f, BITMAP* bmp) {
  f.bondorder.clear();
  for (int i = 0; i < m.nblinks; i++) {
    if (!f.bondshown[i]) continue;
    const moleculelink& link = m.links[i];
    const float z = (m.atoms[link.atom1].alignedorigin.z + m.atoms[link.atom2].alignedorigin.z) / 2;
    f.bondorder.push_back({z, i});
  }
  std::sort(f.bondorder.begin(), f.bondorder.end(),
            [](const depthentry& a, const depthentry& b) { return a.z > b.z; });
  size_t next = 0;
  auto drawstickupto = [&](float z) {
    for (; next < f.bondorder.size() && !(f.bondorder[next].z < z); next++) {
      const moleculelink& link = m.links[f.bondorder[next].index];
      drawstickbond(bmp, m.atoms[link.atom1], m.atoms[link.atom2], STICKRADIUS);
    }
  };
  for (int k = 0; k < m.nbatoms; k++) {
    drawstickupto(f.order[k].z);
    drawatoms(m, f, k, k + 1, bmp);
  }
  drawstickupto(-HUGE_VALF);
}

}  // namespace

const std::vector<unsigned char>& lastatomlooks() { return scratch().looks; }

std::vector<unsigned char>& resetatomlooks(int nbatoms) {
  std::vector<unsigned char>& looks = scratch().looks;
  looks.assign(nbatoms, LOOKHIDDEN);
  return looks;
}

float silhouettepixels(const shape3D& atom, const cachedmesh& mesh) {
  const float tangent = offaxis(atom);
  return FOCALFACTOR * mesh.outerradius / atom.alignedorigin.z * std::sqrt(1 + tangent * tangent);
}

// The near-plane cut runs first over every bond, in links order, as displayall's does: an end is
// moved at most once (onto the plane, where it no longer lies behind it), so every bond drawn
// afterwards sees the same ends, and the depth order sees the moved centres.
void displayatomsandbonds(molecule3D& m, BITMAP* bmp) {
  framescratch& f = scratch();
  const meshcache& cache = *m.sharedmeshes;
  f.bondshown.resize(m.nblinks);
  for (int i = 0; i < m.nblinks; i++)
    f.bondshown[i] = clipbond(m.atoms[m.links[i].atom1], m.atoms[m.links[i].atom2]) &&
                     cache.isshown(m.links[i].atom1) && cache.isshown(m.links[i].atom2);
  sortbydepth(m, f.order);
  if (Styles[cache.style].atoms == ATOMSVANDERWAALS && cache.skiphidden) {
    if (chooselooks(m, f, bmp)) return;
    unsweep(f.mask, bmp);
  }
  chooselooks(m, f);
  switch (Styles[cache.style].bonds) {
    case BONDSBUNDLES: drawbundles(m, f, bmp); break;
    case BONDSLINES: drawhalflines(m, f, bmp); break;
    default: break;
  }
  if (Styles[cache.style].bonds == BONDSSTICKS)
    drawatomsamongsticks(m, f, bmp);
  else
    drawatoms(m, f, 0, m.nbatoms, bmp);
}

void displayshared(molecule3D& m, BITMAP* bmp) { displayatomsandbonds(m, bmp); }

void displaysharedatom(molecule3D& m, int index, BITMAP* bmp) {
  meshcache& cache = *m.sharedmeshes;
  const shape3D& atom = m.atoms[index];
  cachedmesh& mesh = cache.meshof(atom, index);
  if (!(atom.alignedorigin.z - mesh.outerradius >= NEARZ)) {
    drawmesh(mesh, atom, bmp);
    return;
  }
  const float silhouette = silhouettepixels(atom, mesh);
  if (silhouette < LODPIXELS)
    drawdisc(atom, mesh.outerradius, silhouette, bmp);
  else if (silhouette < EXACTPIXELS)
    drawmesh(cache.coarsemeshof(atom, index), atom, bmp);
  else
    drawmesh(mesh, atom, bmp);
}
