// What keys and the joystick do to the molecule, the camera and the selection.
#ifndef MOLSPIN_APP_COMMANDS_H
#define MOLSPIN_APP_COMMANDS_H

#include "app/loopstate.h"

// Runs the command of the code's character, then the arrow command of its key byte.
// Quitting is the loop's business; pendingkey is left alone.
void executecommand(loopstate& state, int keycode);

// Once per frame with a joystick: turns the molecule and lets B1 or B2 inject Tab or space.
void joystickstep(loopstate& state);

#endif
