// The band is filled whole, so no pixel of the scene shows between the letters.
#include "render/statusband.h"

#include <allegro.h>

void drawstatusband(BITMAP* bmp, const std::string& text) {
  const int top = bmp->h - STATUSBANDHEIGHT;
  rectfill(bmp, 0, top, bmp->w - 1, bmp->h - 1,
           makecol(STATUSBANDGREY, STATUSBANDGREY, STATUSBANDGREY));
  const int textgrey = makecol(STATUSTEXTGREY, STATUSTEXTGREY, STATUSTEXTGREY);
  textout_ex(bmp, font, text.c_str(), STATUSTEXTX, top + (STATUSBANDHEIGHT - text_height(font)) / 2,
             textgrey, -1);
}
