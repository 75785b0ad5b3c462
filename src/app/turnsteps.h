// Turning the molecule by whole steps of the sine table, exactly, however many.
#ifndef MOLSPIN_APP_TURNSTEPS_H
#define MOLSPIN_APP_TURNSTEPS_H

#include "molecule/molecule3D.h"

const int TURNTABLESTEPS = 256;  // table steps in a whole turn

// Turns every atom about the x axis by stepsx table steps, then about the y axis by stepsy.
void turnsteps(molecule3D& molecule, int stepsx, int stepsy);

#endif
