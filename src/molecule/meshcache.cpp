// Shared meshes are built by the same builders as an atom's own, so they hold the same points.
#include "molecule/meshcache.h"

#include <algorithm>
#include <cmath>

#include "shapes/coarsesphere.h"
#include "shapes/cube.h"
#include "shapes/pseudosphere.h"

namespace {

// Keeps one mesh per kind, size and detail, measured once, right after it is built. findorbuild
// hands out indices into meshes, which are kept as the atoms' picks. meshof and coarsemeshof turn
// a pick back into a mesh by the atom's current shapetype, so an atom that changes between sphere
// and cube needs no new mesh.
struct vector3 {
  float x, y, z;
};

vector3 pointof(const shape3D& s, int i) {
  return {s.locallist[i].x, s.locallist[i].y, s.locallist[i].z};
}

// Radii in model units; the renderer's bounds for what a mesh can cover and surely covers.
void measure(cachedmesh& m) {
  const shape3D& s = m.shape;
  float outer = 0;
  for (int i = 0; i < s.nbpoints; i++) {
    const vector3 p = pointof(s, i);
    outer = std::max(outer, std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z));
  }
  float inner = outer;
  for (int f = 0; f < s.nbfaces; f++) {
    const face& fc = s.facelist[f];
    if (fc.nbpoints < 3) continue;
    const vector3 a = pointof(s, fc.indices[0]);
    const vector3 b = pointof(s, fc.indices[1]);
    const vector3 c = pointof(s, fc.indices[2]);
    const vector3 u = {b.x - a.x, b.y - a.y, b.z - a.z};
    const vector3 v = {c.x - a.x, c.y - a.y, c.z - a.z};
    // The cross product of two edges is normal to the face, so |n·a| / |n| is the distance from
    // the centre to its plane: n = (0, 0, 4) and a = (1, 1, 5) give 20 / 4 = 5.
    const vector3 n = {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    // Points in one line give no normal, and dividing by its zero length would spoil the minimum.
    if (length == 0) continue;
    inner = std::min(inner, std::fabs(n.x * a.x + n.y * a.y + n.z * a.z) / length);
  }
  const float factor = std::fabs(static_cast<float>(s.scale));
  m.outerradius = outer * factor;
  m.innerradius = inner * factor;
}

}  // namespace

int meshcache::findorbuild(int shapetype, int size, bool coarse) {
  // A cube has no coarse form, so both requests must find the same entry.
  coarse = coarse && shapetype != SHAPE_CUBE;
  for (int i = 0; i < static_cast<int>(meshes.size()); i++)
    if (meshes[i].shapetype == shapetype && meshes[i].size == size && meshes[i].coarse == coarse)
      return i;
  meshes.emplace_back();
  const int index = static_cast<int>(meshes.size()) - 1;
  cachedmesh& m = meshes.back();  // a deque's elements stay put as more are added
  m.shapetype = shapetype;
  m.coarse = coarse;
  m.size = size;
  if (shapetype == SHAPE_CUBE)
    setascube(m.shape, size);
  else if (coarse)
    setascoarsesphere(m.shape, size);
  else
    setaspseudosphere(m.shape, size);
  measure(m);
  // The nested call asks for a coarse ball, so it goes no deeper.
  if (shapetype != SHAPE_CUBE && !coarse) m.coarser = findorbuild(shapetype, size, true);
  return index;
}

cachedmesh& meshcache::meshof(const shape3D& atom, int index) {
  return meshes[atom.shapetype == SHAPE_CUBE ? cubepick[index] : spherepick[index]];
}

cachedmesh& meshcache::coarsemeshof(const shape3D& atom, int index) {
  if (atom.shapetype == SHAPE_CUBE) return meshes[cubepick[index]];
  return meshes[meshes[spherepick[index]].coarser];
}
