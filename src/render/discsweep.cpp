// A disc is walked row by row; a row's span skips whole covered words of the mask.
#include "render/discsweep.h"

#include <allegro.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "geometry/frame.h"

namespace {

const float FARTHEST = 4000.0f;  // discs reaching past this are not swept

// The tone of a pixel dx, dy from the centre.
int toneat(float dx, float dy, float radius, const disctones& tones) {
  const float d2 = dx * dx + dy * dy;
  if (d2 > (radius - 1) * (radius - 1)) return tones.outline;
  if (tones.ringpart > 0) {
    const float d = std::sqrt(d2) - tones.ringpart * radius;
    if (d > -0.5f && d <= 0.5f) return tones.outline;
  }
  return tones.fill;
}

void putpixelfast(BITMAP* bmp, int x, int y, int color) {
  if (bitmap_color_depth(bmp) == 16)
    reinterpret_cast<std::uint16_t*>(bmp->line[y])[x] = static_cast<std::uint16_t>(color);
  else
    putpixel(bmp, x, y, color);
}

}  // namespace

bool paintuncovereddisc(BITMAP* bmp, coveragemask& mask, float cx, float cy, float radius,
                        const disctones& tones) {
  if (!(radius > 0) || !(std::fabs(cx) < FARTHEST) || !(std::fabs(cy) < FARTHEST) ||
      radius > FARTHEST)
    return false;
  if (mask.bits.empty()) mask.clear();
  const int width = std::min(FRAMEWIDTH, bmp->w), height = std::min(FRAMEHEIGHT, bmp->h);
  const int top = std::max(0, static_cast<int>(std::ceil(cy - radius - 0.5f)));
  const int bottom = std::min(height - 1, static_cast<int>(std::floor(cy + radius - 0.5f)));
  bool painted = false;
  for (int y = top; y <= bottom; y++) {
    const float dy = y + 0.5f - cy;
    const float half = std::sqrt(std::max(0.0f, radius * radius - dy * dy));
    const int left = std::max(0, static_cast<int>(std::ceil(cx - half - 0.5f)));
    const int right = std::min(width - 1, static_cast<int>(std::floor(cx + half - 0.5f)));
    std::uint64_t* row = &mask.bits[static_cast<size_t>(y) * mask.wordsperrow];
    for (int x = left; x <= right; x++) {
      std::uint64_t& word = row[x >> 6];
      if (word == ~0ull) {
        x |= 63;  // the rest of this word is covered
        continue;
      }
      const std::uint64_t bit = 1ull << (x & 63);
      if (word & bit) continue;
      word |= bit;
      putpixelfast(bmp, x, y, toneat(x + 0.5f - cx, dy, radius, tones));
      painted = true;
    }
  }
  return painted;
}
