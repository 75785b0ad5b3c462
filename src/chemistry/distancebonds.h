// Bonds guessed from distances, for structures read without all of theirs.
#ifndef MOLSPIN_CHEMISTRY_DISTANCEBONDS_H
#define MOLSPIN_CHEMISTRY_DISTANCEBONDS_H

#include <vector>

#include "chemistry/chemicalmolecule.h"

// Slack over the sum of covalent radii, and the shortest distance still taken for a bond (closer
// atoms are overlapping copies, not partners); the toolkit's own values.
constexpr double BONDTOLERANCE = 0.45;
constexpr double BONDMINIMUM = 0.4;

// What the distance rules need to know of one atom besides its element and place.
struct bondsite {
  char conformer = 0;     // alternate location kept, 0 for none: two different ones never bond
  int water = -1;         // the water molecule it is part of: a water bonds only within itself
  bool fileonly = false;  // a metal, ion or virtual site: only the bonds its file gives
};

// Adds to the molecule's bonds single bonds between atoms closer than their covalent radii plus
// BONDTOLERANCE; never between two hydrogens nor to an unknown element, and a hydrogen only to
// its nearest partner when it has no bond yet. Sites go with the atoms, one each.
void connectbydistance(chemicalmolecule& molecule, const std::vector<bondsite>& sites);

#endif
