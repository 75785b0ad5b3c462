// Every cube becomes a sphere and every other shape a cube, sized by the atom's element.
#ifndef MOLSPIN_APP_SHAPETOGGLE_H
#define MOLSPIN_APP_SHAPETOGGLE_H

#include "molecule/molecule3D.h"

// A molecule with sharedmeshes builds no mesh: its atoms only change shapetype.
void toggleshapes(molecule3D& molecule);

#endif
