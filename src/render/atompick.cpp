// Candidates nearest first, each tested against the faces it was drawn with until one holds the
// point.
#include "render/atompick.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/frame.h"
#include "molecule/meshcache.h"
#include "render/displayshared.h"

namespace {

// The projection's, as in the coordinate stages.
const float FOCALFACTOR = 200.0f;
const float SCREENCENTREX = FRAMEWIDTH / 2.0f;
const float SCREENCENTREY = FRAMEHEIGHT / 2.0f;

// Pixels added to a shared mesh's bounding circle before its faces are tested: corners are
// truncated to whole pixels and outlines are a pixel wide.
const float BOUNDSMARGIN = 2.0f;

struct candidate {
  float z;
  int index;
};

// Corners as the renderer truncates them; the outline is part of the face.
bool faceholds(const shape3D& shape, const face& f, int x, int y) {
  if (f.nbpoints < 3) return false;
  bool anyleft = false, anyright = false;
  for (int j = 0; j < f.nbpoints; j++) {
    if (!(shape.alignedlist[f.indices[j]].z > 0)) return false;  // behind the eye: not drawn
    const point_2D& a = shape.screenlist[f.indices[j]];
    const point_2D& b = shape.screenlist[f.indices[j + 1 < f.nbpoints ? j + 1 : 0]];
    const long ax = static_cast<int>(a.x), ay = static_cast<int>(a.y);
    const long bx = static_cast<int>(b.x), by = static_cast<int>(b.y);
    const long cross = (bx - ax) * (y - ay) - (by - ay) * (x - ax);
    if (cross > 0) anyleft = true;
    if (cross < 0) anyright = true;
  }
  return !(anyleft && anyright);
}

// Every face, back faces too: on a closed mesh they lie inside the outline the front ones draw.
bool meshholds(const shape3D& shape, int x, int y) {
  if (shape.screenlist == nullptr) return false;
  for (int i = 0; i < shape.nbfaces; i++)
    if (faceholds(shape, shape.facelist[i], x, y)) return true;
  return false;
}

bool discholds(const shape3D& atom, float radius, int x, int y) {
  const float dx = x - atom.screenorigin.x, dy = y - atom.screenorigin.y;
  return dx * dx + dy * dy <= radius * radius;
}

// How far off the view axis the centre lies, as a tangent; the disc stretches by it.
float offaxis(const shape3D& atom) {
  const float dx = atom.screenorigin.x - SCREENCENTREX;
  const float dy = atom.screenorigin.y - SCREENCENTREY;
  return std::sqrt(dx * dx + dy * dy) / FOCALFACTOR;
}

// The disc the shared renderer draws for a small atom, as a circle through its corners.
float discradius(const shape3D& atom, const cachedmesh& mesh) {
  const float t = offaxis(atom);
  return FOCALFACTOR * mesh.outerradius / atom.alignedorigin.z * std::sqrt(1 + t * t);
}

// A circle that holds the mesh's whole outline; negative when the mesh reaches behind the eye.
float outlinebound(const shape3D& atom, const cachedmesh& mesh) {
  const float nearest = atom.alignedorigin.z - mesh.outerradius;
  if (!(nearest > 0)) return -1;
  return FOCALFACTOR * mesh.outerradius / nearest * (1 + offaxis(atom)) + BOUNDSMARGIN;
}

bool sharedholds(const molecule3D& m, int i, unsigned char look, int x, int y) {
  const shape3D& atom = m.atoms[i];
  cachedmesh& mesh = m.sharedmeshes->meshof(atom, i);
  if (look == LOOKDISC) return discholds(atom, discradius(atom, mesh), x, y);
  const float bound = outlinebound(atom, mesh);
  if (bound >= 0 && !discholds(atom, bound, x, y)) return false;
  shape3D& s = mesh.shape;  // placed as the renderer places it for this atom
  s.worldorigin = atom.worldorigin;
  s.anglex = atom.anglex;
  s.angley = atom.angley;
  s.anglez = atom.anglez;
  s.generateallcoords();
  return meshholds(s, x, y);
}

}  // namespace

int findatomat(const molecule3D& m, int x, int y) {
  const bool shared = m.sharedmeshes != nullptr;
  const std::vector<unsigned char>& looks = lastatomlooks();
  const bool lookknown = shared && looks.size() == static_cast<size_t>(m.nbatoms);
  std::vector<candidate> order;
  for (int i = 0; i < m.nbatoms; i++) {
    const float z = m.atoms[i].alignedorigin.z;
    if (!(z > 0) || !std::isfinite(z)) continue;
    if (lookknown && looks[i] == LOOKHIDDEN) continue;
    if (!shared && m.atoms[i].nbfaces == 0) continue;
    order.push_back({z, i});
  }
  std::sort(order.begin(), order.end(), [](const candidate& a, const candidate& b) {
    return a.z != b.z ? a.z < b.z : a.index > b.index;
  });
  for (const candidate& c : order) {
    const bool holds =
        shared
            ? sharedholds(m, c.index,
                          lookknown ? looks[c.index] : static_cast<unsigned char>(LOOKMESH), x, y)
            : meshholds(m.atoms[c.index], x, y);
    if (holds) return c.index;
  }
  return -1;
}
