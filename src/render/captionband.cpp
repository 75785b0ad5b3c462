// The band is the status band's grey, the text its light grey: the same pair reads on any scene.
#include "render/captionband.h"

#include <allegro.h>

#include "render/statusband.h"

int captioncharacters(int width) { return (width - 2 * CAPTIONMARGIN) / 8; }

void drawcaptionband(BITMAP* bmp, const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  const int height = 2 * CAPTIONMARGIN + static_cast<int>(lines.size()) * CAPTIONLINEHEIGHT - 2;
  rectfill(bmp, 0, 0, bmp->w - 1, height - 1,
           makecol(STATUSBANDGREY, STATUSBANDGREY, STATUSBANDGREY));
  const int grey = makecol(STATUSTEXTGREY, STATUSTEXTGREY, STATUSTEXTGREY);
  for (size_t i = 0; i < lines.size(); i++)
    textout_ex(bmp, font, lines[i].c_str(), CAPTIONMARGIN,
               CAPTIONMARGIN + static_cast<int>(i) * CAPTIONLINEHEIGHT, grey, -1);
}
