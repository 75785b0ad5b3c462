// The page's pointer as the library's mouse would give it: the page's script hands each event
// over in frame pixels, and a press between two reads is latched as the library's callback does.
#include "platform/mouse.h"

#include <emscripten.h>

namespace {

// The DOM's button numbers: 0 the main button, 1 the middle, 2 the secondary.
const int LEFTBUTTON = 0, RIGHTBUTTON = 2;  // and 1 between them the middle

mousereading Now;      // the buttons as held, the place and the wheel as last handed over
bool Pressedsince[3];  // each button pressed since the last read

bool& heldbutton(mousereading& reading, int button) {
  return button == LEFTBUTTON    ? reading.left
         : button == RIGHTBUTTON ? reading.right
                                 : reading.middle;
}

}  // namespace

// The canvas is always there, whether or not the user has a mouse; a page without one never
// moves it.
bool setupmouse() { return true; }

void readmouse(mousereading& reading) {
  reading = Now;
  for (int button = LEFTBUTTON; button <= RIGHTBUTTON; button++) {
    if (Pressedsince[button]) heldbutton(reading, button) = true;
    Pressedsince[button] = false;
  }
}

extern "C" EMSCRIPTEN_KEEPALIVE void pagemousemove(int x, int y) {
  Now.x = x;
  Now.y = y;
}

// A button of the DOM's numbering going down (down not 0) or up at frame pixel x, y.
extern "C" EMSCRIPTEN_KEEPALIVE void pagemousebutton(int button, int down, int x, int y) {
  if (button < LEFTBUTTON || button > RIGHTBUTTON) return;
  pagemousemove(x, y);
  heldbutton(Now, button) = down != 0;
  if (down == 0) return;
  Pressedsince[button] = true;
  Now.pressx = x;
  Now.pressy = y;
}

// Notches of the wheel, up positive as the library counts them.
extern "C" EMSCRIPTEN_KEEPALIVE void pagemousewheel(int notches) { Now.wheel += notches; }
