// One layout for a size, whichever asks for it: a window only gets its buffer through it.
#include "front/framelayout.h"

#include <allegro.h>

#include <algorithm>

#include "front/openoptions.h"
#include "geometry/frame.h"
#include "platform/window.h"

// The allocation comes first because it can fail: nothing is resized or freed until the new buffer
// exists.
bool layoutframe(openview& view, int width, int height) {
  BITMAP* buffer = create_bitmap(width, height);
  if (buffer == nullptr) return false;
  setframesize(width, height);
  if (view.buffer != nullptr) destroy_bitmap(view.buffer);
  view.buffer = buffer;
  view.copy.release();
  if (view.card != nullptr) destroy_bitmap(view.card);
  // Without the null the next layout would destroy the same card twice.
  view.card = nullptr;
  return true;
}

void followwindowsize(openview& view) {
  int width = 0, height = 0;
  if (!takenewwindowsize(width, height)) return;
  width = std::clamp(width, MINWINDOWWIDTH, MAXWINDOWWIDTH);
  height = std::clamp(height, MINWINDOWHEIGHT, MAXWINDOWHEIGHT);
  // Compared after the clamp, so a window stretched further past a limit the frame already has
  // costs no new layout.
  if (width == FRAMEWIDTH && height == FRAMEHEIGHT) return;
  if (layoutframe(view, width, height)) view.state.framestale = true;
}
