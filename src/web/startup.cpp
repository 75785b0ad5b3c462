// The library in the page: no display of its own, only memory bitmaps at the frame's depth; the
// page's script shows the frames and brings the keys.
#include "platform/startup.h"

#include <allegro.h>

#include <cerrno>
#include <cstdlib>

#include "platform/keyqueue.h"
#include "platform/screenmode.h"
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
