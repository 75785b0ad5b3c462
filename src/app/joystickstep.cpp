// The joystick turns the molecule every frame it is off centre; its first two buttons act as Tab
// and space.
#include <cstring>

#include "app/commands.h"

namespace {

// Buttons are found by the name the driver gives them, not by their place in the list.
struct buttoncommand {
  const char* name;
  int key;  // the key code the button injects
};

// clang-format off
const buttoncommand ButtonCommands[] = {
    {FIRSTBUTTONNAME,  KEYTAB},
    {SECONDBUTTONNAME, KEYSPACE},
};
// clang-format on

// Only y is divided by 40 before the comparison; x is compared as it stands.
bool stickidle(const loopstate& state, int x, int y) {
  const int scaledy = y / 40;  // an integer division, as the idle test has always had it
  return static_cast<float>(x) == state.oldjoyx && static_cast<float>(scaledy) == state.oldjoyy;
}

// Every turn changes the picture, so the next frame is drawn.
void turnbystick(loopstate& state, const joystickreading& stick) {
  if (joystickturns(state)) state.framestale = true;
  if (!state.analoguejoystick) {
    if (stick.up) state.molecule.rotateall(-TURNSTEP, 0, 0);
    if (stick.down) state.molecule.rotateall(+TURNSTEP, 0, 0);
    if (stick.left) state.molecule.rotateall(0, -TURNSTEP, 0);
    if (stick.right) state.molecule.rotateall(0, +TURNSTEP, 0);
  } else {
    if (stick.y < 0) state.molecule.rotateall(-TURNSTEP, 0, 0);
    if (stick.y > 0) state.molecule.rotateall(+TURNSTEP, 0, 0);
    if (stick.x < 0) state.molecule.rotateall(0, -TURNSTEP, 0);
    if (stick.x > 0) state.molecule.rotateall(0, +TURNSTEP, 0);
  }
}

// A later button in the list overrides an earlier one.
void readbuttons(loopstate& state, const joystickreading& stick) {
  for (int i = 0; i < stick.nbbuttons; i++) {
    const joystickbutton& button = stick.buttons[i];
    if (!button.pressed || button.name == nullptr) continue;
    for (const buttoncommand& command : ButtonCommands)
      if (std::strcmp(button.name, command.name) == 0) state.pendingkey = command.key;
  }
}

}  // namespace

bool joystickturns(const loopstate& state) {
  const joystickreading& stick = state.joystick;
  return state.analoguejoystick ? (stick.x != 0 || stick.y != 0)
                                : (stick.up || stick.down || stick.left || stick.right);
}

void joystickstep(loopstate& state) {
  const joystickreading& stick = state.joystick;
  state.oldjoyx = static_cast<float>(stick.x);
  state.oldjoyy = static_cast<float>(stick.y);
  state.readjoystick(state.joystick);
  if (state.pendingkey == 0 && stickidle(state, stick.x, stick.y)) return;
  if (state.pendingkey != 0) {  // the first frame after every command only clears it
    state.pendingkey = 0;
    return;
  }
  turnbystick(state, stick);
  readbuttons(state, stick);
}
