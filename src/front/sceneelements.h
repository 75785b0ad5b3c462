// Element rows for the atoms of files: the catalogue's five as they are, the rest from radii.
#ifndef MOLSPIN_FRONT_SCENEELEMENTS_H
#define MOLSPIN_FRONT_SCENEELEMENTS_H

#include "molecule/elements.h"

// Carbon's sizes in the catalogue, the measure for every element it lacks.
constexpr int CARBONSPHERESCALE = 118;
constexpr int CARBONCUBESIZE = 172;

// An atom of an element the reader did not know: a small grey sphere.
constexpr int UNKNOWNSPHERESCALE = 40;
constexpr int UNKNOWNCUBESIZE = 58;
constexpr rgbcolor UNKNOWNCOLOR = {128, 128, 128};

// The row for the atomic number (0 for unknown), added to the element table the first time:
// sizes in proportion to the covalent radius against carbon's, the usual element colour.
const elementrow& findsceneelement(int atomicnumber);

#endif
