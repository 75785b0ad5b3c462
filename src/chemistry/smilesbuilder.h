// A molecule in 3D built from a SMILES string.
#ifndef MOLSPIN_CHEMISTRY_SMILESBUILDER_H
#define MOLSPIN_CHEMISTRY_SMILESBUILDER_H

#include <string>

#include "chemistry/chemicalmolecule.h"

// Parses the string, adds hydrogens and builds coordinates; the molecule is titled with the
// string. False with reason set ("SMILES not understood", "no atoms", "no 3D structure").
bool buildfromsmiles(const std::string& smiles, chemicalmolecule& molecule, std::string& reason);

#endif
