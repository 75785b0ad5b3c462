// Every frame clears and redraws everything, also when nothing has changed.
#include "app/frame.h"

#include <allegro.h>

void drawframe(molecule3D& molecule, BITMAP* buffer) {
  clear_bitmap(buffer);
  molecule.generateall();
  molecule.displayall(buffer);
}
