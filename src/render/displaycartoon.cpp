// The cartoon style: for now the ball-and-stick drawing of the same atoms.
#include "render/displaycartoon.h"

#include "render/displayshared.h"

void displaycartoon(molecule3D& molecule, BITMAP* bmp) { displayatomsandbonds(molecule, bmp); }
