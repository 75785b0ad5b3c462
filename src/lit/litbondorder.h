// Double and triple bonds as two or three thinner cylinders side by side, in the plane of a
// neighbouring bond so the order shows as a chemist draws it.
#ifndef MOLSPIN_LIT_LITBONDORDER_H
#define MOLSPIN_LIT_LITBONDORDER_H

#include <vector>

#include "lit/littarget.h"
#include "molecule/molecule3D.h"

// The cylinders of a bond of one order: how many, each one's radius as a part of the single
// bond's, and the distance between neighbouring ones' axes as a part of it too.
struct bondorderrow {
  int nbcylinders;
  float radiuspart;
  float spacingpart;
};
const bondorderrow& bondorderof(int linktype);

// Each atom's bonds, for the neighbouring bond of a multiple one: made again only when the
// molecule's bonds are others.
class bondneighbours {
 public:
  std::vector<int> first;  // per atom, where its bonds start in links; one more at the end
  std::vector<int> links;  // link indices, grouped by atom
  const moleculelink* madefrom = nullptr;
  int nblinks = -1, nbatoms = -1;

  void update(const molecule3D& molecule);
  // The unit direction across the bond a-b (camera space) in which its cylinders lie side by
  // side: toward another bond's far atom, of a first, else of b; square to the line of sight when
  // neither has another bond.
  litpoint sidewaysof(const molecule3D& molecule, int link) const;
};

#endif
