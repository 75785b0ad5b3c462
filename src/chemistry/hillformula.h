// Molecular formula in Hill order from a molecule's explicit atoms.
#ifndef MOLSPIN_CHEMISTRY_HILLFORMULA_H
#define MOLSPIN_CHEMISTRY_HILLFORMULA_H

#include <string>
#include <vector>

#include "chemistry/chemicalmolecule.h"

// C first, H second, then the others alphabetically (without carbon all alphabetically), no
// spaces; then a net charge of one as a bare sign ("C2H3O2-", "H4N+") and a larger one as a
// blank, its size and its sign ("O4S 2-", "C990H1500N300O450 4856-").
std::string makehillformula(const std::vector<chemicalatom>& atoms, int charge);

#endif
