// Helix, strand or loop marks for a molecule's residues, from the file or else its backbone.
#ifndef MOLSPIN_CHEMISTRY_BACKBONESTRUCTURE_H
#define MOLSPIN_CHEMISTRY_BACKBONESTRUCTURE_H

#include "chemistry/chemicalmolecule.h"

// Leaves a molecule whose file marked any atom as it is; else marks every atom with its residue's
// structure as its backbone's hydrogen bonds give it ('H', 'E', 'L' for all the rest).
void completestructure(chemicalmolecule& molecule);

#endif
