// Glue to Open Babel shared by the readers: quiet logging, conversion, 3D building. Internal.
#ifndef MOLSPIN_CHEMISTRY_TOOLKITMOLECULE_H
#define MOLSPIN_CHEMISTRY_TOOLKITMOLECULE_H

#include <openbabel/mol.h>

#include "chemistry/chemicalmolecule.h"
#include "chemistry/readreport.h"

// Stops the toolkit printing (it can write a warning per atom) and keeps one OpenMP thread for
// its force field: one per core makes a small molecule take seconds instead of milliseconds.
void quiettoolkit();

// Moves what the toolkit logged since the last call into the report.
void gatherwarnings(readreport& report);

// Copies atoms, bonds, title, formula and charge out of the toolkit's molecule.
void convertmolecule(OpenBabel::OBMol& source, chemicalmolecule& molecule);

// Hydrogens and 3D coordinates for a molecule read from line notation; false if it fails.
bool buildin3d(OpenBabel::OBMol& mol);

#endif
