// A whole molecule: its bonds as bundles of grey lines, then its atoms, farthest first.
#ifndef MOLSPIN_RENDER_DISPLAYALL_H
#define MOLSPIN_RENDER_DISPLAYALL_H

#include "molecule/molecule3D.h"

struct BITMAP;

// Not read-only: a bond end behind the near plane is moved onto it (alignedorigin and screen
// coordinates of that atom), until the next frame's coordinate stages overwrite it.
// A molecule with sharedmeshes goes to displayshared; every other is drawn as here.
void displayall(molecule3D& molecule, BITMAP* bmp);

#endif
