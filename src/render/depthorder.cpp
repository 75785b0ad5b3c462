// Depth order by rank (the catalogue's, allocation-free) and by sort (large molecules).
#include "render/depthorder.h"

#include <cmath>
#include <cstdint>

#include "render/depthkeys.h"

void rankbydepth(const molecule3D& m, int* rank) {
  for (int i = 0; i < m.nbatoms; i++) {
    rank[i] = 0;
    for (int j = 0; j < m.nbatoms; j++)
      if (m.atoms[j].alignedorigin.z > m.atoms[i].alignedorigin.z) rank[i]++;
  }
}

// A NaN atom has rank 0, like the farthest of the others, so it sorts with them. The keys are
// listed in index order and their sort keeps it among equal depths.
void sortbydepth(const molecule3D& m, std::vector<depthentry>& order) {
  static std::vector<std::uint64_t> entries, spare;
  order.resize(m.nbatoms);
  float farthest = 0;
  bool anynumber = false;
  for (int i = 0; i < m.nbatoms; i++) {
    const float z = m.atoms[i].alignedorigin.z;
    if (std::isnan(z)) continue;
    if (!anynumber || z > farthest) farthest = z;
    anynumber = true;
  }
  entries.resize(m.nbatoms);
  for (int i = 0; i < m.nbatoms; i++) {
    const float z = m.atoms[i].alignedorigin.z;
    entries[i] =
        keyedentry(farfirstkey(std::isnan(z) ? farthest : z), static_cast<std::uint32_t>(i));
  }
  sortbykey(entries, spare);
  for (int k = 0; k < m.nbatoms; k++) {
    const int i = static_cast<int>(payloadof(entries[k]));
    const float z = m.atoms[i].alignedorigin.z;
    order[k] = {std::isnan(z) ? farthest : z, i};
  }
}
