// The library in the page: no display of its own, only memory bitmaps at the frame's depth; the
// page's script shows the frames, brings the keys and stands for the window.
#include <allegro.h>

#include <cerrno>
#include <cstdlib>

#include "platform/keyqueue.h"
#include "platform/screenmode.h"
#include "platform/startup.h"
#include "platform/window.h"
#include "web/pagehooks.h"

bool startlibrary(const char*, bool, bool (*isquitkey)(int keycode)) {
  if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0) return false;
  set_color_depth(FRAMEDEPTH);
  installkeyqueue(isquitkey);  // the page's key handler queues through it (web/browserkeys.h)
  set_color_conversion(COLORCONV_TOTAL);
  return true;
}

void stoplibrary() {
  allegro_exit();
  noteend();
}

const char* screenmodeerror() { return allegro_error; }

// A tab has no close button the viewer could see: closing it ends the page.
void installclosebutton() {}

bool closerequested() { return false; }

void showtitle(const char* title) { notetitle(title); }
