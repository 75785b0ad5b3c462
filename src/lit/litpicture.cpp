// The window's frame goes through its bitmap's rows directly; the print's pixels, few and once,
// through the library's putpixel.
#include "lit/litpicture.h"

#include <allegro.h>

#include <algorithm>
#include <cstdint>

#include "lit/litdither.h"

namespace {

// The drawn samples of rows of the target faded and dithered into the 16-bit bitmap's rows, each
// channel faded in whole numbers and dithered by the tables: the copy runs over every sample of
// the box drawn, each frame.
template <bool cued>
void copyrows(const littarget& t, const depthcue& cue, BITMAP* bmp, int firstrow) {
  const int x0 = std::max(0, t.left), x1 = std::min(t.right, bmp->w - 1);
  for (int y = std::max(t.top, -firstrow); y <= t.bottom && y + firstrow < bmp->h; y++) {
    std::uint16_t* row = reinterpret_cast<std::uint16_t*>(bmp->line[y + firstrow]);
    const float* depth = &t.depth[t.index(0, y)];
    const std::uint32_t* colour = &t.colour[t.index(0, y)];
    const int* thresholds = Bayer[(y + firstrow) & 3];
    for (int x = x0; x <= x1; x++) {
      if (!(depth[x] < NOSURFACE)) continue;
      const std::uint32_t c = colour[x];
      const std::uint32_t k = cued ? cue.wholefactorat(depth[x]) : 65536;
      const int threshold = thresholds[x & 3];
      const std::uint32_t r = Fivebits[threshold][fadechannel((c >> 16) & 0xFF, k)];
      const std::uint32_t g = Sixbits[threshold][fadechannel((c >> 8) & 0xFF, k)];
      const std::uint32_t b = Fivebits[threshold][fadechannel(c & 0xFF, k)];
      row[x] = static_cast<std::uint16_t>(r << _rgb_r_shift_16 | g << _rgb_g_shift_16 |
                                          b << _rgb_b_shift_16);
    }
  }
}

void copydithered(const littarget& t, const depthcue& cue, BITMAP* bmp, int firstrow) {
  if (cue.slope != 0)
    copyrows<true>(t, cue, bmp, firstrow);
  else
    copyrows<false>(t, cue, bmp, firstrow);
}

// The mean of the pixel's samples (the background's black where none is drawn), each channel
// rounded.
int averagepixel(const littarget& t, const depthcue& cue, int px, int py, int depth) {
  const int samples = t.samples;
  std::uint32_t r = 0, g = 0, b = 0;
  for (int sy = 0; sy < samples; sy++)
    for (int sx = 0; sx < samples; sx++) {
      const std::size_t i = t.index(px * samples + sx, py * samples + sy);
      if (!t.isdrawn(i)) continue;
      const std::uint32_t c = fadecolour(t.colour[i], cue.factorat(t.depth[i]));
      r += (c >> 16) & 0xFF;
      g += (c >> 8) & 0xFF;
      b += c & 0xFF;
    }
  const std::uint32_t n = samples * samples;
  return makecol_depth(depth, static_cast<int>((r + n / 2) / n), static_cast<int>((g + n / 2) / n),
                       static_cast<int>((b + n / 2) / n));
}

void copyaveraged(const littarget& t, const depthcue& cue, BITMAP* bmp, int firstrow) {
  if (t.right < t.left) return;
  const int samples = t.samples;
  const int depth = bitmap_color_depth(bmp);
  const int x0 = t.left / samples, x1 = std::min(t.right / samples, bmp->w - 1);
  const int y0 = t.top / samples, y1 = t.bottom / samples;
  for (int y = std::max(y0, -firstrow); y <= y1 && y + firstrow < bmp->h; y++)
    for (int x = x0; x <= x1; x++)
      putpixel(bmp, x, y + firstrow, averagepixel(t, cue, x, y, depth));
}

}  // namespace

void copytarget(const littarget& t, const depthcue& cue, BITMAP* bmp, int firstrow) {
  if (bitmap_color_depth(bmp) == 16 && t.samples == 1 && is_memory_bitmap(bmp))
    copydithered(t, cue, bmp, firstrow);
  else
    copyaveraged(t, cue, bmp, firstrow);
}
