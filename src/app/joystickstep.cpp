// The joystick turns the molecule every frame it is off centre; B1 and B2 act as Tab and space.
#include <allegro.h>

#include <cstring>

#include "app/commands.h"

namespace {

const float TURNSTEP = 0.1f;
const int BUTTONTAB = 9;
const int BUTTONSPACE = 32;

// Only y is divided by 40 before the comparison; x is compared as it stands.
bool stickidle(const loopstate& state, int x, int y) {
  return static_cast<float>(x) == state.oldjoyx && static_cast<float>(y / 40) == state.oldjoyy;
}

void turnbystick(loopstate& state, const JOYSTICK_STICK_INFO& stick) {
  const JOYSTICK_AXIS_INFO& axisx = stick.axis[0];
  const JOYSTICK_AXIS_INFO& axisy = stick.axis[1];
  if (!state.analoguejoystick) {
    if (axisy.d1) state.molecule.rotateall(-TURNSTEP, 0, 0);
    if (axisy.d2) state.molecule.rotateall(+TURNSTEP, 0, 0);
    if (axisx.d1) state.molecule.rotateall(0, -TURNSTEP, 0);
    if (axisx.d2) state.molecule.rotateall(0, +TURNSTEP, 0);
  } else {
    if (axisy.pos < 0) state.molecule.rotateall(-TURNSTEP, 0, 0);
    if (axisy.pos > 0) state.molecule.rotateall(+TURNSTEP, 0, 0);
    if (axisx.pos < 0) state.molecule.rotateall(0, -TURNSTEP, 0);
    if (axisx.pos > 0) state.molecule.rotateall(0, +TURNSTEP, 0);
  }
}

// A later button in the list overrides an earlier one.
void readbuttons(loopstate& state, const JOYSTICK_INFO& stickinfo) {
  for (int i = 0; i < stickinfo.num_buttons; i++) {
    const JOYSTICK_BUTTON_INFO& button = stickinfo.button[i];
    if (!button.b || button.name == nullptr) continue;
    if (std::strcmp(button.name, "B1") == 0) state.pendingkey = BUTTONTAB;
    if (std::strcmp(button.name, "B2") == 0) state.pendingkey = BUTTONSPACE;
  }
}

}  // namespace

void joystickstep(loopstate& state) {
  const JOYSTICK_STICK_INFO& stick = joy[0].stick[0];
  state.oldjoyx = static_cast<float>(stick.axis[0].pos);
  state.oldjoyy = static_cast<float>(stick.axis[1].pos);
  state.polljoystick();
  if (state.pendingkey == 0 && stickidle(state, stick.axis[0].pos, stick.axis[1].pos)) return;
  if (state.pendingkey != 0) {  // the first frame after every command only clears it
    state.pendingkey = 0;
    return;
  }
  turnbystick(state, stick);
  readbuttons(state, joy[0]);
}
