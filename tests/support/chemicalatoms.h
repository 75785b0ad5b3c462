// An atom as a reader gives it, made by hand for tests of what comes after the reading.
#ifndef MOLSPIN_TESTS_CHEMICALATOMS_H
#define MOLSPIN_TESTS_CHEMICALATOMS_H

#include "chemistry/chemicalmolecule.h"

// Element z at (x, y, zc), in the residue and chain named (none by default).
inline chemicalatom makeatom(int z, double x, double y, double zc, const char* residue = "",
                             const char* chain = "") {
  chemicalatom a;
  a.atomicnumber = z;
  a.x = x;
  a.y = y;
  a.z = zc;
  a.residuename = residue;
  a.chainid = chain;
  return a;
}

#endif
