// A back buffer that is never missing and never smaller than the frame, whatever the file holds.
#include "platform/startpicture.h"

#include <allegro.h>

#include "platform/bmpheader.h"

BITMAP* loadbackbuffer(const char* filename) {
  PALETTE palette;
  get_palette(palette);
  // The loader believes the sizes and runs a file claims: a file that fails the check is treated
  // as unreadable.
  BITMAP* picture = isloadablebmpfile(filename) ? load_bmp(filename, palette) : nullptr;
  if (picture != nullptr && picture->w == FRAMEWIDTH && picture->h == FRAMEHEIGHT &&
      bitmap_color_depth(picture) == get_color_depth())
    return picture;
  BITMAP* buffer = create_bitmap(FRAMEWIDTH, FRAMEHEIGHT);
  clear_bitmap(buffer);
  if (picture != nullptr) {
    blit(picture, buffer, 0, 0, 0, 0, picture->w, picture->h);
    destroy_bitmap(picture);
  }
  return buffer;
}
