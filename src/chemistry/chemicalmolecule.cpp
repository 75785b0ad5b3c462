// Counting helpers over the plain molecule records.
#include "chemistry/chemicalmolecule.h"

int countbonds(const chemicalmolecule& molecule, int order) {
  int nb = 0;
  for (const chemicalbond& bond : molecule.bonds)
    if (bond.order == order) nb++;
  return nb;
}
