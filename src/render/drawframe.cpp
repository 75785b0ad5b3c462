// Every frame clears and redraws everything: the coordinate stages overwrite what drawing moved.
#include "render/drawframe.h"

#include <allegro.h>

#include "render/displayall.h"

void drawframe(molecule3D& molecule, BITMAP* buffer) {
  clear_bitmap(buffer);
  molecule.generateall();
  displayall(molecule, buffer);
}
