// One table of the 65,536 colours, made the first time a frame is converted.
#include "web/canvaspixels.h"

#include <allegro.h>

namespace {

const int FRAMEDEPTH16 = 16;  // the window's frames: one table of all their colours
const int NBCOLOURS = 1 << FRAMEDEPTH16;

// The canvas's bytes R, G, B, A for each 16-bit pixel, read as one little-endian word.
std::vector<std::uint32_t> makecolourtable() {
  std::vector<std::uint32_t> table(NBCOLOURS);
  for (int c = 0; c < NBCOLOURS; c++)
    table[c] = static_cast<std::uint32_t>(getr16(c)) | static_cast<std::uint32_t>(getg16(c)) << 8 |
               static_cast<std::uint32_t>(getb16(c)) << 16 | 0xFFu << 24;
  return table;
}

// A deeper bitmap (a lit picture drawn for b) through the library's own reading of its pixels.
void convertdeeper(BITMAP* frame, std::vector<std::uint32_t>& pixels) {
  const int depth = bitmap_color_depth(frame);
  std::uint32_t* out = pixels.data();
  for (int y = 0; y < frame->h; y++)
    for (int x = 0; x < frame->w; x++) {
      const int c = getpixel(frame, x, y);
      *out++ = static_cast<std::uint32_t>(getr_depth(depth, c)) |
               static_cast<std::uint32_t>(getg_depth(depth, c)) << 8 |
               static_cast<std::uint32_t>(getb_depth(depth, c)) << 16 | 0xFFu << 24;
    }
}

}  // namespace

void converttocanvas(BITMAP* frame, std::vector<std::uint32_t>& pixels) {
  static const std::vector<std::uint32_t> colours = makecolourtable();
  pixels.resize(static_cast<size_t>(frame->w) * frame->h);
  if (bitmap_color_depth(frame) != FRAMEDEPTH16) {
    convertdeeper(frame, pixels);
    return;
  }
  std::uint32_t* out = pixels.data();
  for (int y = 0; y < frame->h; y++) {
    const std::uint16_t* row = reinterpret_cast<const std::uint16_t*>(frame->line[y]);
    for (int x = 0; x < frame->w; x++) *out++ = colours[row[x]];
  }
}
