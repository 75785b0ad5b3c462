// Helpers for tests that draw without a screen.
#ifndef MOLSPIN_TESTS_HEADLESS_H
#define MOLSPIN_TESTS_HEADLESS_H

#include <allegro.h>

#include "geometry/frame.h"

// A memory bitmap at the given colour depth, cleared to 0; destroyed with the object.
class scopedbitmap {
 public:
  BITMAP* bmp;
  explicit scopedbitmap(int depth, int w = FRAMEWIDTH, int h = FRAMEHEIGHT) {
    set_color_depth(depth);
    bmp = create_bitmap_ex(depth, w, h);
    clear_to_color(bmp, 0);
  }
  ~scopedbitmap() { destroy_bitmap(bmp); }
  scopedbitmap(const scopedbitmap&) = delete;
  scopedbitmap& operator=(const scopedbitmap&) = delete;
};

// How many pixels of the bitmap are not 0.
inline int litpixels(BITMAP* bmp) {
  int count = 0;
  for (int y = 0; y < bmp->h; y++)
    for (int x = 0; x < bmp->w; x++)
      if (getpixel(bmp, x, y) != 0) count++;
  return count;
}

#endif
