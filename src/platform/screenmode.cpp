// Colour depth 16 first: later depths only when the previous one has no 800 x 600 mode.
#include "platform/screenmode.h"

#include <allegro.h>

#include "platform/startpicture.h"

bool setscreenmode() {
  const int depths[] = {16, 15, 32, 24};
  for (int depth : depths) {
    set_color_depth(depth);
    if (set_gfx_mode(GFX_AUTODETECT, FRAMEWIDTH, FRAMEHEIGHT, 0, 0) == 0) return true;
  }
  return false;
}
