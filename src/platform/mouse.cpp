// The library's mouse copied into a reading; quick clicks are latched by its event callback.
#include "platform/mouse.h"

#include <allegro.h>

#include <atomic>

namespace {

// Button presses since the last read, as the library's MOUSE_FLAG_*_DOWN bits. The callback
// runs where the library reads its input, which need not be the loop's thread.
std::atomic<int> pressedsince{0};
std::atomic<int> lastpressx{0}, lastpressy{0};

const int PRESSFLAGS = MOUSE_FLAG_LEFT_DOWN | MOUSE_FLAG_RIGHT_DOWN | MOUSE_FLAG_MIDDLE_DOWN;

// The library has set mouse_x and mouse_y to the event's place before it calls back.
void notepresses(int flags) {
  if ((flags & PRESSFLAGS) == 0) return;
  lastpressx = mouse_x;
  lastpressy = mouse_y;
  pressedsince.fetch_or(flags & PRESSFLAGS);
}

}  // namespace

bool setupmouse() {
  if (install_mouse() < 0) return false;
  mouse_callback = notepresses;
  show_os_cursor(MOUSE_CURSOR_ARROW);
  return true;
}

void readmouse(mousereading& reading) {
  if (mouse_needs_poll()) poll_mouse();
  const int pressed = pressedsince.exchange(0);
  const int buttons = mouse_b;
  reading.x = mouse_x;
  reading.y = mouse_y;
  reading.wheel = mouse_z;
  reading.pressx = lastpressx;
  reading.pressy = lastpressy;
  reading.left = (buttons & 1) != 0 || (pressed & MOUSE_FLAG_LEFT_DOWN) != 0;
  reading.right = (buttons & 2) != 0 || (pressed & MOUSE_FLAG_RIGHT_DOWN) != 0;
  reading.middle = (buttons & 4) != 0 || (pressed & MOUSE_FLAG_MIDDLE_DOWN) != 0;
}
