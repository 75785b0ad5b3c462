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

// Pixels added to a shared mesh's bounding circle before its faces are tested: corners are
// truncated to whole pixels and outlines are a pixel wide.
const float BOUNDSMARGIN = 2.0f;

// How far outside a face's exact edge its outline may light a pixel.
const float OUTLINEREACH = 0.7f;

// The builders make faces of three or four points; a larger one is no atom's.
const int MAXPICKCORNERS = 8;

struct candidate {
  float z;
  int index;
};

// Corners as the renderer truncates them. The outline is part of the face: its lines step up to
// up to about half a pixel either side of the exact edge, so a point that near outside counts. A
// face seen edge-on covers nothing of its own (its neighbours draw those pixels).
bool faceholds(const shape3D& shape, const face& f, int x, int y) {
  if (f.nbpoints < 3 || f.nbpoints > MAXPICKCORNERS) return false;
  float cx[MAXPICKCORNERS], cy[MAXPICKCORNERS];
  float area = 0;
  for (int j = 0; j < f.nbpoints; j++) {
    if (!(shape.alignedlist[f.indices[j]].z > 0)) return false;  // behind the eye: not drawn
    cx[j] = static_cast<float>(static_cast<int>(shape.screenlist[f.indices[j]].x));
    cy[j] = static_cast<float>(static_cast<int>(shape.screenlist[f.indices[j]].y));
  }
  for (int j = 0; j < f.nbpoints; j++) {
    const int k = j + 1 < f.nbpoints ? j + 1 : 0;
    area += cx[j] * cy[k] - cx[k] * cy[j];
  }
  if (area == 0) return false;
  // The margin widens a sliver's edges into long wedges beyond its corners; its box bounds them.
  float left = cx[0], right = cx[0], top = cy[0], bottom = cy[0];
  for (int j = 1; j < f.nbpoints; j++) {
    left = std::min(left, cx[j]);
    right = std::max(right, cx[j]);
    top = std::min(top, cy[j]);
    bottom = std::max(bottom, cy[j]);
  }
  if (x < left - OUTLINEREACH || x > right + OUTLINEREACH || y < top - OUTLINEREACH ||
      y > bottom + OUTLINEREACH)
    return false;
  const float winding = area > 0 ? 1.0f : -1.0f;
  for (int j = 0; j < f.nbpoints; j++) {
    const int k = j + 1 < f.nbpoints ? j + 1 : 0;
    const float ex = cx[k] - cx[j], ey = cy[k] - cy[j];
    const float length = std::sqrt(ex * ex + ey * ey);
    if (length == 0) continue;
    const float inside = winding * (ex * (y - cy[j]) - ey * (x - cx[j])) / length;
    if (inside < -OUTLINEREACH) return false;
  }
  return true;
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

// A circle that holds the mesh's whole outline; negative when the mesh reaches behind the eye.
float outlinebound(const shape3D& atom, const cachedmesh& mesh) {
  const float nearest = atom.alignedorigin.z - mesh.outerradius;
  if (!(nearest > 0)) return -1;
  return FOCALFACTOR * mesh.outerradius / nearest * (1 + offaxis(atom)) + BOUNDSMARGIN;
}

bool sharedholds(const molecule3D& m, int i, unsigned char look, int x, int y) {
  const shape3D& atom = m.atoms[i];
  meshcache& cache = *m.sharedmeshes;
  // The disc, as a circle through its corners, or the mesh the renderer drew; a mark's square.
  if (look == LOOKMARK) return discholds(atom, MARKPIXELS, x, y);
  if (look == LOOKDISC) return discholds(atom, silhouettepixels(atom, cache.meshof(atom, i)), x, y);
  cachedmesh& mesh = look == LOOKCOARSE ? cache.coarsemeshof(atom, i) : cache.meshof(atom, i);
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
