// Every element's colour as chemistry books draw it and its van der Waals radius, by atomic number.
#ifndef MOLSPIN_MOLECULE_PERIODICTABLE_H
#define MOLSPIN_MOLECULE_PERIODICTABLE_H

#include "molecule/elements.h"

// Rows 0 (an unknown element) to 118.
const int NBPERIODICROWS = 119;

struct periodicrow {
  const char* symbol;
  rgbcolor cpk;     // the CPK colour as Jmol tabulates it
  float vdwradius;  // ångström, as Open Babel tabulates it
};

extern const periodicrow Periodic[NBPERIODICROWS];

// The row of the atomic number; row 0 for anything outside 1..118.
const periodicrow& findperiodicrow(int atomicnumber);

#endif
