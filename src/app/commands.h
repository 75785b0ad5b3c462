// What keys and the joystick do to the molecule, the camera and the selection.
#ifndef MOLSPIN_APP_COMMANDS_H
#define MOLSPIN_APP_COMMANDS_H

#include <vector>

#include "app/loopstate.h"

// Characters of the key codes that commands and the loop single out.
const int KEYTAB = 9;  // also what the joystick's first button injects
const int KEYENTER = 13;
const int KEYESCAPE = 0x1B;
const int KEYSPACE = ' ';  // also what the joystick's second button injects
const int KEYBACKSPACE = 8;

const float TURNSTEP = 0.1f;  // a turn key or the stick turns by this, 4.5 table steps

// q, Q and Esc end the program; the loop tests for them before any command runs.
bool isquitkey(int keycode);

// Every key a command answers, the quit keys first, each as one code: a character, or for keys
// without one the library's key number times 256. The one list the docs are checked against.
std::vector<int> listcommandkeys();

// Whether the code's command turns the molecule (the numeric pad's turns).
bool isturnkey(int keycode);

// Whether the joystick's last reading turns the molecule (pushed off centre).
bool joystickturns(const loopstate& state);

// Runs the command of the code's character (a pad key without one counts as the digit or point
// printed on it), then the arrow command of its key byte.
// Quitting is the loop's business; pendingkey is left alone.
void executecommand(loopstate& state, int keycode);

// When the space bar waits for a scene the source is still reading, steps to it once it is
// read (or to the first scene once the source knows there is none); true when it stepped.
bool stepwhenread(loopstate& state);

// The scene before the one on show (after the first, the last read so far), unturned, with no
// highlight and the picture centred, as the space bar shows the next.
void previousmolecule(loopstate& state);

// Once per frame with a joystick: turns the molecule and lets its first two buttons inject Tab
// or space.
void joystickstep(loopstate& state);

#endif
