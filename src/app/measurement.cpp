// Angles from vectors between the points; the dihedral from atan2, so its sign comes with it.
#include "app/measurement.h"

#include <algorithm>
#include <cmath>

#include "geometry/trigo.h"

namespace {

const double DEGREES = 180.0 / PI;

measurepoint minus(const measurepoint& a, const measurepoint& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}

double dot(const measurepoint& a, const measurepoint& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

measurepoint cross(const measurepoint& a, const measurepoint& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

}  // namespace

void measuretrack::follow(int shownscene, int selectedatom) {
  // Selection 0 clears the list even within one scene, so the next highlight starts a fresh
  // measurement.
  if (shownscene != scene || selectedatom == 0) {
    scene = shownscene;
    atoms.clear();
  }
  if (selectedatom == 0 || (!atoms.empty() && atoms.back() == selectedatom)) return;
  // Taking out an earlier entry first keeps each atom once and growth to one per call, so dropping
  // one below is enough: 1,2,3,4 then 2 gives 1,3,4,2, and 5 then gives 3,4,2,5.
  atoms.erase(std::remove(atoms.begin(), atoms.end(), selectedatom), atoms.end());
  atoms.push_back(selectedatom);
  if (atoms.size() > static_cast<size_t>(MEASUREDATOMS)) atoms.erase(atoms.begin());
}

double measuredistance(const measurepoint& a, const measurepoint& b) {
  const measurepoint d = minus(a, b);
  return std::sqrt(dot(d, d));
}

double measureangle(const measurepoint& a, const measurepoint& b, const measurepoint& c) {
  const measurepoint u = minus(a, b), v = minus(c, b);
  // Both arguments carry the factor |u||v|, so nothing is divided and coinciding points give 0.
  return std::atan2(measuredistance(cross(u, v), {0, 0, 0}), dot(u, v)) * DEGREES;
}

double measuredihedral(const measurepoint& a, const measurepoint& b, const measurepoint& c,
                       const measurepoint& d) {
  const measurepoint b1 = minus(b, a), b2 = minus(c, b), b3 = minus(d, c);
  const measurepoint n1 = cross(b1, b2), n2 = cross(b2, b3);
  // The factor |b2| brings the sine term to the cosine term's scale, |n1||n2|; without it the
  // angle would vary with the middle bond's length.
  return std::atan2(std::sqrt(dot(b2, b2)) * dot(b1, n2), dot(n1, n2)) * DEGREES;
}
