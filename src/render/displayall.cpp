// A whole molecule: every bond as a bundle of grey lines, then every atom, farthest first.
#include "render/displayall.h"

#include <vector>

#include "molecule/molecule3D.h"
#include "render/bonds.h"
#include "render/depthorder.h"
#include "render/displayshape.h"
#include "render/displayshared.h"

namespace {

// Depth ranks of molecules up to this size need no allocation; the catalogue's largest has 24.
// Larger molecules are sorted instead, into the same order.
const int RANKSONSTACK = 32;

// In links order: a moved end stays moved, so a later bond of the same atom starts from there.
void drawbonds(molecule3D& m, BITMAP* bmp) {
  for (int i = 0; i < m.nblinks; i++) {
    const moleculelink& link = m.links[i];
    shape3D& a = m.atoms[link.atom1];
    shape3D& b = m.atoms[link.atom2];
    if (clipbond(a, b)) drawbond(bmp, a, b, link.linktype);
  }
}

// Farthest first, so nearer atoms paint over farther ones; equal depths in index order.
void drawatomsfarthestfirst(molecule3D& m, BITMAP* bmp) {
  if (m.nbatoms > RANKSONSTACK) {
    std::vector<depthentry> order;
    sortbydepth(m, order);
    for (const depthentry& entry : order) displayshape(m.atoms[entry.index], bmp);
    return;
  }
  int rank[RANKSONSTACK];
  rankbydepth(m, rank);
  for (int r = 0; r < m.nbatoms; r++)
    for (int j = 0; j < m.nbatoms; j++)
      if (rank[j] == r) displayshape(m.atoms[j], bmp);
}

}  // namespace

void displayall(molecule3D& molecule, BITMAP* bmp) {
  if (molecule.sharedmeshes != nullptr) {
    displayshared(molecule, bmp);
    return;
  }
  drawbonds(molecule, bmp);
  drawatomsfarthestfirst(molecule, bmp);
}
