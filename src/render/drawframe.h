// One frame of a molecule, drawn into the back buffer from scratch.
#ifndef MOLSPIN_RENDER_DRAWFRAME_H
#define MOLSPIN_RENDER_DRAWFRAME_H

#include "molecule/molecule3D.h"

struct BITMAP;

// Clears the buffer and draws the molecule from freshly generated coordinates.
void drawframe(molecule3D& molecule, BITMAP* buffer);

#endif
