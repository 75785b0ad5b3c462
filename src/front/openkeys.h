// The keys molspin-open answers itself, before the viewer's commands: one table row a key.
#ifndef MOLSPIN_FRONT_OPENKEYS_H
#define MOLSPIN_FRONT_OPENKEYS_H

#include <vector>

#include "front/openview.h"

using openaction = void (*)(openview& view);

// A key by its character (lower case only, as every letter command), or with character 0 by the
// library's key byte, for keys without one such as F1.
struct openkey {
  int character;
  int key;
  openaction action;
};

const int SPINKEY = 'o';

// Runs the action of the key code's row; false when no row has it, for the viewer's commands. A
// turn key stops the spin first, and is left for the viewer's commands.
bool runopenkey(openview& view, int keycode);

// Every key of the table as one code, a character or the key number times 256, in the table's
// order: the one list the docs are checked against.
std::vector<int> listopenkeys();

#endif
