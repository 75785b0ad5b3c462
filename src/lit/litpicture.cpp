// The window's frame goes through its bitmap's rows directly; the print's pixels, few and once,
// through the library's putpixel.
#include "lit/litpicture.h"

#include <allegro.h>

#include <algorithm>
#include <cstdint>

#include "lit/litdither.h"

namespace {

void copydithered(const littarget& t, BITMAP* bmp, int firstrow) {
  const int x0 = std::max(0, t.left), x1 = std::min(t.right, bmp->w - 1);
  for (int y = std::max(t.top, -firstrow); y <= t.bottom && y + firstrow < bmp->h; y++) {
    std::uint16_t* row = reinterpret_cast<std::uint16_t*>(bmp->line[y + firstrow]);
    for (int x = x0; x <= x1; x++) {
      const std::uint32_t c = t.colour[t.index(x, y)];
      if (c == 0) continue;
      const ditheredcolour d = dithercolour(c, x, y + firstrow);
      row[x] = static_cast<std::uint16_t>(d.r5 << _rgb_r_shift_16 | d.g6 << _rgb_g_shift_16 |
                                          d.b5 << _rgb_b_shift_16);
    }
  }
}

// The mean of the pixel's samples, each channel rounded.
int averagepixel(const littarget& t, int samples, int px, int py, int depth) {
  std::uint32_t r = 0, g = 0, b = 0;
  for (int sy = 0; sy < samples; sy++)
    for (int sx = 0; sx < samples; sx++) {
      const std::uint32_t c = t.colour[t.index(px * samples + sx, py * samples + sy)];
      r += (c >> 16) & 0xFF;
      g += (c >> 8) & 0xFF;
      b += c & 0xFF;
    }
  const std::uint32_t n = samples * samples;
  return makecol_depth(depth, static_cast<int>((r + n / 2) / n), static_cast<int>((g + n / 2) / n),
                       static_cast<int>((b + n / 2) / n));
}

void copyaveraged(const littarget& t, int samples, BITMAP* bmp, int firstrow) {
  if (t.right < t.left) return;
  const int depth = bitmap_color_depth(bmp);
  const int x0 = t.left / samples, x1 = std::min(t.right / samples, bmp->w - 1);
  const int y0 = t.top / samples, y1 = t.bottom / samples;
  for (int y = std::max(y0, -firstrow); y <= y1 && y + firstrow < bmp->h; y++)
    for (int x = x0; x <= x1; x++)
      putpixel(bmp, x, y + firstrow, averagepixel(t, samples, x, y, depth));
}

}  // namespace

void copytarget(const littarget& t, int samples, BITMAP* bmp, int firstrow) {
  if (bitmap_color_depth(bmp) == 16 && samples == 1 && is_memory_bitmap(bmp))
    copydithered(t, bmp, firstrow);
  else
    copyaveraged(t, samples, bmp, firstrow);
}
