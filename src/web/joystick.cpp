// The first connected game pad, through the browser's Gamepad API, as the library's joystick:
// its left stick (or direction pad) as stick 0, analogue, and its buttons named as the library's
// Linux driver names them, so the first two act as Tab and space.
#include "platform/joystick.h"

#include <emscripten.h>

namespace {

// A stick nearer the centre than this part of its travel reads as centred: pads rest a little
// off it.
const double DEADZONE = 0.3;
const int STICKTRAVEL = 128;  // the library's analogue range, -128 to 128

// clang-format off
const char* const ButtonNames[MAXJOYSTICKBUTTONS] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P",
    "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "[", "\\", "]", "^", "_", "`",
};
// clang-format on

// The pad's state, as reading[0] x, [1] y (-1 to 1), [2] the number of buttons, then each
// button's state; false when no pad is connected. The standard mapping's direction pad (buttons
// 12 to 15) pushes the stick all the way.
// clang-format off
EM_JS(bool, readpad, (double* reading, int maxbuttons), {
  var pads = navigator.getGamepads ? navigator.getGamepads() : [];
  for (var i = 0; i < pads.length; i++) {
    var pad = pads[i];
    if (!pad || !pad.connected) continue;
    var x = pad.axes.length > 0 ? pad.axes[0] : 0, y = pad.axes.length > 1 ? pad.axes[1] : 0;
    var pressed = function(b) { return b < pad.buttons.length && pad.buttons[b].pressed; };
    if (pad.mapping === 'standard') {
      if (pressed(14)) x = -1; if (pressed(15)) x = 1;
      if (pressed(12)) y = -1; if (pressed(13)) y = 1;
    }
    var nbbuttons = Math.min(pad.buttons.length, maxbuttons);
    HEAPF64[(reading >> 3) + 0] = x;
    HEAPF64[(reading >> 3) + 1] = y;
    HEAPF64[(reading >> 3) + 2] = nbbuttons;
    for (var b = 0; b < nbbuttons; b++) HEAPF64[(reading >> 3) + 3 + b] = pressed(b) ? 1 : 0;
    return true;
  }
  return false;
});
// clang-format on

int stickposition(double axis) {
  if (axis > -DEADZONE && axis < DEADZONE) return 0;
  const int position = static_cast<int>(axis * STICKTRAVEL);
  return position < -STICKTRAVEL ? -STICKTRAVEL : position > STICKTRAVEL ? STICKTRAVEL : position;
}

joystickreading last;  // what the last poll showed

}  // namespace

// Pads connect and disconnect while the page is open (and show only after a first button): the
// loop polls from the start, and reads the stick centred while none is there.
bool setupjoystick() { return installjoystick(); }

bool installjoystick() { return true; }

bool joystickisanalogue() { return true; }

void readjoystick(joystickreading& reading) {
  double state[3 + MAXJOYSTICKBUTTONS] = {};
  last = joystickreading();
  if (readpad(state, MAXJOYSTICKBUTTONS)) {
    last.x = stickposition(state[0]);
    last.y = stickposition(state[1]);
    last.left = last.x < 0;
    last.right = last.x > 0;
    last.up = last.y < 0;
    last.down = last.y > 0;
    last.nbbuttons = static_cast<int>(state[2]);
    for (int b = 0; b < last.nbbuttons; b++) {
      last.buttons[b].pressed = state[3 + b] != 0;
      last.buttons[b].name = ButtonNames[b];
    }
  }
  reading = last;
}

void lastjoystick(joystickreading& reading) { reading = last; }
