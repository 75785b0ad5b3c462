// Segments join the atoms in the order they were highlighted, so an angle reads as a V.
#include "render/measureline.h"

#include <allegro.h>

namespace {

bool placed(const molecule3D& molecule, int atom) {
  return atom > 0 && atom <= molecule.nbatoms && molecule.atoms[atom - 1].alignedorigin.z > 0;
}

}  // namespace

void drawmeasureline(BITMAP* bmp, const molecule3D& molecule, const std::vector<int>& atoms) {
  const int colour = makecol(MEASURELINERED, MEASURELINEGREEN, MEASURELINEBLUE);
  for (size_t i = 1; i < atoms.size(); i++) {
    if (!placed(molecule, atoms[i - 1]) || !placed(molecule, atoms[i])) continue;
    const point_2D& a = molecule.atoms[atoms[i - 1] - 1].screenorigin;
    const point_2D& b = molecule.atoms[atoms[i] - 1].screenorigin;
    line(bmp, static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x),
         static_cast<int>(b.y), colour);
  }
}
