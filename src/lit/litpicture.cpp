// The window's frame goes through its bitmap's rows directly; the print's pixels, few and once,
// through the library's putpixel.
#include "lit/litpicture.h"

#include <allegro.h>

#include <algorithm>
#include <cstdint>

#include "lit/litdither.h"

namespace {

// The 16-bit pixel's channels by dither threshold and channel value, each at its place in the
// pixel: the copy of a sample is then three look-ups and two ors. Made anew when the library's
// 16-bit layout has changed (a mode set), which the copy checks each frame.
struct pixeltables {
  int rshift = -1, gshift = -1, bshift = -1;
  std::uint16_t red[16][256], green[16][256], blue[16][256];
};

const pixeltables& pixeltablesfor16() {
  static pixeltables p;
  if (p.rshift == _rgb_r_shift_16 && p.gshift == _rgb_g_shift_16 && p.bshift == _rgb_b_shift_16)
    return p;
  p.rshift = _rgb_r_shift_16;
  p.gshift = _rgb_g_shift_16;
  p.bshift = _rgb_b_shift_16;
  for (int t = 0; t < 16; t++)
    for (int v = 0; v < 256; v++) {
      p.red[t][v] = static_cast<std::uint16_t>(Fivebits[t][v] << p.rshift);
      p.green[t][v] = static_cast<std::uint16_t>(Sixbits[t][v] << p.gshift);
      p.blue[t][v] = static_cast<std::uint16_t>(Fivebits[t][v] << p.bshift);
    }
  return p;
}

// One row's drawn samples among x0..x1 faded and dithered into the bitmap's row, each channel
// faded in whole numbers and dithered by the tables. The fade is taken by value and the rows as
// pointers that alias nothing, so that the loop keeps them all in registers.
template <bool cued>
void copyrow(const float* __restrict depth, const std::uint32_t* __restrict colour,
             std::uint16_t* __restrict row, const int* thresholds, int x0, int x1,
             const pixeltables& p, const depthcue cue) {
  for (int x = x0; x <= x1; x++) {
    const float z = depth[x];
    if (!(z < NOSURFACE)) continue;
    const std::uint32_t c = colour[x];
    const std::uint32_t k = cued ? cue.wholefactorat(z) : 65536;
    const int threshold = thresholds[x & 3];
    row[x] = static_cast<std::uint16_t>(p.red[threshold][fadechannel((c >> 16) & 0xFF, k)] |
                                        p.green[threshold][fadechannel((c >> 8) & 0xFF, k)] |
                                        p.blue[threshold][fadechannel(c & 0xFF, k)]);
  }
}

// The drawn samples of rows of the target into the 16-bit bitmap's rows: the copy runs over every
// sample of the box drawn, each frame.
template <bool cued>
void copyrows(const littarget& t, const depthcue& cue, BITMAP* bmp, int firstrow) {
  const pixeltables& p = pixeltablesfor16();
  const int x0 = std::max(0, t.left), x1 = std::min(t.right, bmp->w - 1);
  for (int y = std::max(t.top, -firstrow); y <= t.bottom && y + firstrow < bmp->h; y++)
    copyrow<cued>(&t.depth[t.index(0, y)], &t.colour[t.index(0, y)],
                  reinterpret_cast<std::uint16_t*>(bmp->line[y + firstrow]),
                  Bayer[(y + firstrow) & 3], x0, x1, p, cue);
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
