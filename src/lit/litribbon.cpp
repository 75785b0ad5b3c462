// Normals are summed afresh from the turned points each frame: a pass over the faces costs less
// than keeping them and turning them as the points are turned.
#include "lit/litribbon.h"

#include <cmath>
#include <vector>

#include "geometry/frame.h"
#include "lit/littriangle.h"
#include "render/colortable.h"
#include "render/depthkeys.h"
#include "render/displayshape.h"
#include "render/drawcartoon.h"

namespace {

struct ribbonscratch {
  std::vector<point_3D> aligned;
  std::vector<point_2D> screen;
  std::vector<litpoint> normals;
  std::vector<point_2D> projected;  // in the target's samples
  std::vector<std::uint64_t> order, spare;
};

ribbonscratch& scratch() {
  static ribbonscratch s;
  return s;
}

litpoint pointof(const point_3D& p) { return {p.x, p.y, p.z}; }

// A face's outward normal, not of unit length: (c2 - c0) x (c3 - c1) for a quad, the other way
// round for a triangle (see ribbonface).
litpoint facenormal(const ribbonface& f, const std::vector<point_3D>& p) {
  const point_3D& a = p[f.corners[0]];
  const point_3D& c = p[f.corners[2]];
  const point_3D& u0 = f.nbcorners == 4 ? p[f.corners[3]] : p[f.corners[1]];
  const point_3D& u1 = f.nbcorners == 4 ? p[f.corners[1]] : a;
  const float ux = c.x - a.x, uy = c.y - a.y, uz = c.z - a.z;
  const float vx = u0.x - u1.x, vy = u0.y - u1.y, vz = u0.z - u1.z;
  const float sign = f.nbcorners == 4 ? 1.0f : -1.0f;
  return {sign * (uy * vz - uz * vy), sign * (uz * vx - ux * vz), sign * (ux * vy - uy * vx)};
}

litpoint unit(const litpoint& n) {
  const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
  return length > 0 ? litpoint{n.x / length, n.y / length, n.z / length} : litpoint{0, 0, -1};
}

// The tubes' faces only: a cap's points are its end section's too, and would tilt them.
void sumnormals(const cartoonlevel& level, ribbonscratch& s) {
  s.normals.assign(s.aligned.size(), {0, 0, 0});
  for (const ribbonface& f : level.faces) {
    if (f.nbcorners != 4) continue;
    const litpoint n = facenormal(f, s.aligned);
    for (int j = 0; j < 4; j++) {
      litpoint& sum = s.normals[f.corners[j]];
      sum = {sum.x + n.x, sum.y + n.y, sum.z + n.z};
    }
  }
  for (litpoint& n : s.normals) n = unit(n);
}

litcolour colourof(const rgbcolor& c) {
  return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)};
}

}  // namespace

void drawlitribbon(const cartoonmodel& model, const molecule3D& m, littarget& t,
                   litdepths& depths) {
  if (model.anchor < 0 || model.anchor >= m.nbatoms) return;
  ribbonscratch& s = scratch();
  // A picture larger than the base frame (a larger window, a print) takes the finer levels its
  // pixels show; its samples smooth the same faces.
  const float scale = t.focalfactor / (t.samples * LENSFOCALFACTOR);
  const cartoonlevel& level = model.levels[choosecartoonlevel(model, m, LITRIBBONDETAIL * scale)];
  const int n = static_cast<int>(level.offsets.size());
  s.aligned.resize(n);
  s.screen.resize(n);
  generatepointslike(m.atoms[model.anchor], level.offsets.data(), n, s.aligned.data(),
                     s.screen.data());
  sumnormals(level, s);
  s.projected.resize(n);
  for (int k = 0; k < n; k++) {
    const litpoint p = pointof(s.aligned[k]);
    s.projected[k].x = t.screenx(p);
    s.projected[k].y = t.screeny(p);
  }
  const int highlighted = findhighlightedresidue(model, m);
  const litcolour highlight = colourof(
      lookupcolor(highlighted >= 0 ? m.atoms[model.traceatoms[highlighted]].colorcode : 0));
  // The faces turned toward the eye, nearest first, so that those behind cost one test a sample.
  s.order.clear();
  for (int i = 0; i < static_cast<int>(level.faces.size()); i++) {
    const ribbonface& f = level.faces[i];
    const litpoint a = pointof(s.aligned[f.corners[0]]);
    const litpoint out = facenormal(f, s.aligned);
    if (!(out.x * a.x + out.y * a.y + out.z * a.z < 0)) continue;  // turned away, or NaN
    s.order.push_back(keyedentry(farfirstkey(a.z), static_cast<std::uint32_t>(i)));
  }
  sortbykey(s.order, s.spare);
  for (auto entry = s.order.rbegin(); entry != s.order.rend(); ++entry) {
    const ribbonface& f = level.faces[payloadof(*entry)];
    const litcolour colour = f.residue == highlighted
                                 ? highlight
                                 : colourof(model.palette[model.residuecolor[f.residue]]);
    const std::uint32_t what = static_cast<std::uint32_t>(model.traceatoms[f.residue]);
    litcorner c[4];
    const litpoint flat = f.nbcorners == 4 ? litpoint{0, 0, -1} : unit(facenormal(f, s.aligned));
    for (int j = 0; j < f.nbcorners; j++) {
      const int k = f.corners[j];
      c[j] = {pointof(s.aligned[k]), s.projected[k].x, s.projected[k].y,
              f.nbcorners == 4 ? s.normals[k] : flat};
      depths.take(c[j].at.z, c[j].at.z);
    }
    drawlittriangle(t, c[0], c[1], c[2], colour, what, NEARLIMITZ);
    if (f.nbcorners == 4) drawlittriangle(t, c[0], c[2], c[3], colour, what, NEARLIMITZ);
  }
}
