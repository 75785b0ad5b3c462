// One frame of the viewer, drawn into the back buffer.
#ifndef MOLSPIN_APP_FRAME_H
#define MOLSPIN_APP_FRAME_H

#include "molecule/molecule3D.h"

struct BITMAP;

// Clears the buffer and draws the molecule from freshly generated coordinates.
void drawframe(molecule3D& molecule, BITMAP* buffer);

#endif
