// Depth order by rank (the catalogue's, allocation-free) and by sort (large molecules).
#include "render/depthorder.h"

#include <algorithm>
#include <cmath>

void rankbydepth(const molecule3D& m, int* rank) {
  for (int i = 0; i < m.nbatoms; i++) {
    rank[i] = 0;
    for (int j = 0; j < m.nbatoms; j++)
      if (m.atoms[j].alignedorigin.z > m.atoms[i].alignedorigin.z) rank[i]++;
  }
}

// A NaN atom has rank 0, like the farthest of the others, so it sorts with them; the sort then
// compares numbers only, which a strict weak order needs.
void sortbydepth(const molecule3D& m, std::vector<depthentry>& order) {
  order.resize(m.nbatoms);
  float farthest = 0;
  bool anynumber = false;
  for (int i = 0; i < m.nbatoms; i++) {
    const float z = m.atoms[i].alignedorigin.z;
    if (std::isnan(z)) continue;
    if (!anynumber || z > farthest) farthest = z;
    anynumber = true;
  }
  for (int i = 0; i < m.nbatoms; i++) {
    const float z = m.atoms[i].alignedorigin.z;
    order[i] = {std::isnan(z) ? farthest : z, i};
  }
  std::sort(order.begin(), order.end(), [](const depthentry& a, const depthentry& b) {
    return a.z > b.z || (a.z == b.z && a.index < b.index);
  });
}
