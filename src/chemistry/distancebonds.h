// Bonds guessed from distances, for structures read without any.
#ifndef MOLSPIN_CHEMISTRY_DISTANCEBONDS_H
#define MOLSPIN_CHEMISTRY_DISTANCEBONDS_H

#include "chemistry/chemicalmolecule.h"

// Slack over the sum of covalent radii, and the shortest distance still taken for a bond (closer
// atoms are overlapping copies, not partners); the toolkit's own values.
constexpr double BONDTOLERANCE = 0.45;
constexpr double BONDMINIMUM = 0.4;

// Replaces the molecule's bonds with single bonds between atoms closer than their covalent
// radii plus BONDTOLERANCE.
void connectbydistance(chemicalmolecule& molecule);

#endif
