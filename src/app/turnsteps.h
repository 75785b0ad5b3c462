// Turning the molecule by whole steps of the sine table, exactly, however many.
#ifndef MOLSPIN_APP_TURNSTEPS_H
#define MOLSPIN_APP_TURNSTEPS_H

#include "molecule/molecule3D.h"

const int TURNTABLESTEPS = 256;  // table steps in a whole turn

// Turns every atom about axis 0 (x) or 1 (y) by the given number of table steps.
void turnsteps(molecule3D& molecule, int axis, int steps);

#endif
