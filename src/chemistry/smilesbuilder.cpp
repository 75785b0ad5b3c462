// SMILES through the toolkit's parser and its gen3D operation, on one thread.
#include "chemistry/smilesbuilder.h"

#include <openbabel/obconversion.h>

#include "chemistry/toolkitmolecule.h"

bool buildfromsmiles(const std::string& smiles, chemicalmolecule& molecule, std::string& reason) {
  quiettoolkit();
  OpenBabel::OBConversion conversion;
  OpenBabel::OBMol mol;
  // The parser takes text after a blank for a title; only the string itself is wanted.
  bool parsed = smiles.find_first_of(" \t\r\n") == std::string::npos &&
                conversion.SetInFormat("smi") && conversion.ReadString(&mol, smiles);
  readreport ignored;
  gatherwarnings(ignored);
  if (!parsed) {
    reason = "SMILES not understood";
    return false;
  }
  if (mol.NumAtoms() == 0) {
    reason = "no atoms";
    return false;
  }
  if (!buildin3d(mol)) {
    reason = "no 3D structure";
    return false;
  }
  convertmolecule(mol, molecule);
  molecule.title = smiles;
  return true;
}
