// The neighbours are looked up only for multiple bonds, and their lists built once a molecule.
#include "lit/litbondorder.h"

#include <cmath>

namespace {

// clang-format off
const bondorderrow Bondorders[] = {
    // cylinders  radius  spacing
    {1,           1.00f,  0.0f},   // single
    {2,           0.45f,  1.2f},   // double
    {3,           0.32f,  0.7f},   // triple
};
// clang-format on

litpoint pointof(const point_3D& p) { return {p.x, p.y, p.z}; }

litpoint minus(const litpoint& a, const litpoint& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

float dotof(const litpoint& a, const litpoint& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// v without its part along the unit axis, of unit length; false when nothing is left.
bool across(const litpoint& v, const litpoint& axis, litpoint& out) {
  const float along = dotof(v, axis);
  const litpoint w = {v.x - axis.x * along, v.y - axis.y * along, v.z - axis.z * along};
  const float length = std::sqrt(dotof(w, w));
  if (!(length > 1e-3f * std::sqrt(dotof(v, v)))) return false;
  out = {w.x / length, w.y / length, w.z / length};
  return true;
}

}  // namespace

const bondorderrow& bondorderof(int linktype) {
  return Bondorders[linktype >= 3 ? 2 : linktype == 2 ? 1 : 0];
}

void bondneighbours::update(const molecule3D& m) {
  if (madefrom == m.links && nblinks == m.nblinks && nbatoms == m.nbatoms) return;
  madefrom = m.links;
  nblinks = m.nblinks;
  nbatoms = m.nbatoms;
  first.assign(m.nbatoms + 1, 0);
  for (int i = 0; i < m.nblinks; i++) {
    first[m.links[i].atom1 + 1]++;
    first[m.links[i].atom2 + 1]++;
  }
  for (int a = 0; a < m.nbatoms; a++) first[a + 1] += first[a];
  links.assign(first[m.nbatoms], 0);
  std::vector<int> next(first.begin(), first.end() - 1);
  for (int i = 0; i < m.nblinks; i++) {
    links[next[m.links[i].atom1]++] = i;
    links[next[m.links[i].atom2]++] = i;
  }
}

litpoint bondneighbours::sidewaysof(const molecule3D& m, int link) const {
  const moleculelink& bond = m.links[link];
  const litpoint a = pointof(m.atoms[bond.atom1].alignedorigin);
  const litpoint b = pointof(m.atoms[bond.atom2].alignedorigin);
  const litpoint d = minus(b, a);
  const float length = std::sqrt(dotof(d, d));
  const litpoint axis =
      length > 0 ? litpoint{d.x / length, d.y / length, d.z / length} : litpoint{1, 0, 0};
  litpoint out;
  for (int end : {bond.atom1, bond.atom2}) {
    if (end + 1 >= static_cast<int>(first.size())) continue;
    for (int k = first[end]; k < first[end + 1]; k++) {
      if (links[k] == link) continue;
      const moleculelink& other = m.links[links[k]];
      const int far = other.atom1 == end ? other.atom2 : other.atom1;
      if (across(minus(pointof(m.atoms[far].alignedorigin), pointof(m.atoms[end].alignedorigin)),
                 axis, out))
        return out;
    }
  }
  // Square to the axis and to the line of sight from the bond's middle.
  const litpoint sight = {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
  const litpoint side = {axis.y * sight.z - axis.z * sight.y, axis.z * sight.x - axis.x * sight.z,
                         axis.x * sight.y - axis.y * sight.x};
  if (across(side, axis, out)) return out;
  return {axis.y, -axis.x, 0};
}
