// The cartoon style's drawing of a shared-mesh scene.
#ifndef MOLSPIN_RENDER_DISPLAYCARTOON_H
#define MOLSPIN_RENDER_DISPLAYCARTOON_H

#include "molecule/molecule3D.h"

struct BITMAP;

// The scene in the cartoon style. Until the ribbon is drawn here, its atoms and bonds are drawn as
// ball-and-stick.
void displaycartoon(molecule3D& molecule, BITMAP* bmp);

#endif
