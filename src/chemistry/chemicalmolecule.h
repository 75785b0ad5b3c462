// Plain records of what was read from a molecule file: atoms, bonds, formula and charge.
#ifndef MOLSPIN_CHEMISTRY_CHEMICALMOLECULE_H
#define MOLSPIN_CHEMISTRY_CHEMICALMOLECULE_H

#include <string>
#include <vector>

struct chemicalatom {
  int atomicnumber = 0;        // 0 for an element the reader did not know
  std::string symbol;          // element symbol in its usual case ("Se"), "X" when unknown
  double x = 0, y = 0, z = 0;  // ångström
  std::string residuename;     // PDB and mmCIF (and MOL2 substructures); empty elsewhere
  int residuenumber = 0;
  std::string chainid;
  int serial = 0;      // the atom's number in the file
  std::string name;    // the file's atom name ("CA", "OP1"); empty where it gives none
  char structure = 0;  // its residue's 'H' helix, 'E' strand or 'L' other; 0 until known
};

struct chemicalbond {
  int atom1 = 0, atom2 = 0;  // indices into chemicalmolecule::atoms
  int order = 1;             // 1, 2 or 3; aromatic rings come alternated
};

struct chemicalmolecule {
  std::string title;  // may be empty
  std::vector<chemicalatom> atoms;
  std::vector<chemicalbond> bonds;
  std::string formula;  // Hill order with a trailing + or - per charge
  int charge = 0;
};

// How many of the molecule's bonds have the given order.
int countbonds(const chemicalmolecule& molecule, int order);

#endif
