// The same depths as the windowed mode, asked of the full-screen drivers only.
#include "platform/fullscreenmode.h"

#include <allegro.h>

#include "geometry/frame.h"

bool setfullscreenmode() {
  const int depths[] = {16, 15, 32, 24};
  for (int depth : depths) {
    set_color_depth(depth);
    if (set_gfx_mode(GFX_AUTODETECT_FULLSCREEN, FRAMEWIDTH, FRAMEHEIGHT, 0, 0) == 0) return true;
  }
  return false;
}
