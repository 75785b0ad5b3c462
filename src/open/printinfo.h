// molspin-open --info: a line for each molecule of the inputs, and no window.
#ifndef MOLSPIN_OPEN_PRINTINFO_H
#define MOLSPIN_OPEN_PRINTINFO_H

#include "front/openoptions.h"

// The exit status of a run in which no input gave a molecule.
const int EXITNOMOLECULE = 2;

// Reads every input of options in order and prints formatinfoline's line for each molecule on
// standard output as soon as it is read, the reports on standard error; 0, or EXITNOMOLECULE.
int printinfo(const openoptions& options);

#endif
