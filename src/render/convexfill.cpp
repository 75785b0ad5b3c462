// Each row's span from the edges that cross the row's centre line, walked edge by edge, then
// written straight into the rows of a memory bitmap of 15 or 16 bits, else with the library's
// hline.
#include "render/convexfill.h"

#include <allegro.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Polygons of up to this many rows keep their spans on the stack; taller ones are filled in bands.
const int BANDROWS = 64;

// Pixels first..last of row y, inside the bitmap's clip, as hline clips them.
void fillrow(BITMAP* bmp, bool direct, int y, int first, int last, int color) {
  if (y < bmp->ct || y >= bmp->cb) return;
  first = std::max(first, bmp->cl);
  last = std::min(last, bmp->cr - 1);
  if (first > last) return;
  if (!direct) {
    hline(bmp, first, y, last, color);
    return;
  }
  std::uint16_t* row = reinterpret_cast<std::uint16_t*>(bmp->line[y]);
  std::fill(row + first, row + last + 1, static_cast<std::uint16_t>(color));
}

// The spans of rows first..first+nbrows-1: each edge, walked down the row centres it crosses,
// widens the rows' spans. Corners are whole pixels, so an edge from ay to by crosses the centres
// of rows ay to by - 1.
void fillband(BITMAP* bmp, bool direct, const int* corners, int n, int first, int nbrows,
              int color) {
  float left[BANDROWS], right[BANDROWS];
  std::fill(left, left + nbrows, HUGE_VALF);
  std::fill(right, right + nbrows, -HUGE_VALF);
  for (int i = 0; i < n; i++) {
    const int next = i + 1 < n ? i + 1 : 0;
    int ax = corners[2 * i], ay = corners[2 * i + 1];
    int bx = corners[2 * next], by = corners[2 * next + 1];
    if (ay == by) continue;
    if (ay > by) {
      std::swap(ax, bx);
      std::swap(ay, by);
    }
    const int from = std::max(first, ay);
    const int to = std::min(first + nbrows - 1, by - 1);
    const float fax = static_cast<float>(ax), fay = static_cast<float>(ay);
    const float slope = (static_cast<float>(bx) - fax) / (static_cast<float>(by) - fay);
    for (int y = from; y <= to; y++) {
      const float x = fax + slope * (y + 0.5f - fay);
      left[y - first] = std::min(left[y - first], x);
      right[y - first] = std::max(right[y - first], x);
    }
  }
  for (int r = 0; r < nbrows; r++) {
    float lo = std::ceil(left[r] - 0.5f), hi = std::floor(right[r] - 0.5f);
    // A row the polygon crosses between two pixel centres gets the pixel it crosses, so that a
    // face thinner than a pixel (a far tube) still shows.
    if (lo > hi && left[r] <= right[r]) lo = hi = std::floor((left[r] + right[r]) / 2);
    if (lo <= hi && hi >= 0 && lo < bmp->w)
      fillrow(bmp, direct, first + r, static_cast<int>(std::max(lo, -1.0f)),
              static_cast<int>(std::min(hi, static_cast<float>(bmp->w))), color);
  }
}

}  // namespace

// Rows from the top corner's to the one above the bottom corner's hold the centres inside.
void fillconvex(BITMAP* bmp, const int* corners, int n, int color) {
  int top = corners[1], bottom = corners[1];
  for (int i = 1; i < n; i++) {
    top = std::min(top, corners[2 * i + 1]);
    bottom = std::max(bottom, corners[2 * i + 1]);
  }
  top = std::max(top, 0);
  bottom = std::min(bottom - 1, bmp->h - 1);
  const int depth = bitmap_color_depth(bmp);
  const bool direct = is_memory_bitmap(bmp) && (depth == 15 || depth == 16);
  for (int first = top; first <= bottom; first += BANDROWS)
    fillband(bmp, direct, corners, n, first, std::min(BANDROWS, bottom - first + 1), color);
}
