// The order atoms are drawn in: farthest first by aligned centre depth, equal depths by index.
#ifndef MOLSPIN_RENDER_DEPTHORDER_H
#define MOLSPIN_RENDER_DEPTHORDER_H

#include <vector>

#include "molecule/molecule3D.h"

// rank[i] = how many atoms lie strictly farther than atom i; a NaN depth is never farther, and
// nothing is farther than it. Drawing rank 0, 1, ... (index order within a rank) is the order.
void rankbydepth(const molecule3D& molecule, int* rank);

// One atom in the drawing order, with the depth it was sorted by.
struct depthentry {
  float z;  // the centre's depth; a NaN is replaced by the largest other depth, as the ranks tie it
  int index;
};

// The same order as the ranks give, by a sort: n log n instead of n squared.
void sortbydepth(const molecule3D& molecule, std::vector<depthentry>& order);

#endif
