// Molecular formula in Hill order from a molecule's explicit atoms.
#ifndef MOLSPIN_CHEMISTRY_HILLFORMULA_H
#define MOLSPIN_CHEMISTRY_HILLFORMULA_H

#include <string>
#include <vector>

#include "chemistry/chemicalmolecule.h"

// C first, H second, then the others alphabetically (without carbon all alphabetically), then
// one + or - per unit of charge, as the toolkit writes it: "C2H3O2-", "H4N+".
std::string makehillformula(const std::vector<chemicalatom>& atoms, int charge);

#endif
