// The loop state starts with nothing pending, entry 0 and no selection.
#include "app/loopstate.h"

#include <allegro.h>

loopstate::loopstate(molecule3D& shown) : molecule(shown), polljoystick(poll_joystick) {}
