// Each row's span from the edges that cross the row's centre line, walked edge by edge, drawn
// with the library's hline.
#include "render/convexfill.h"

#include <allegro.h>

#include <algorithm>
#include <cmath>

namespace {

// Polygons of up to this many rows keep their spans on the stack; taller ones are filled in bands.
const int BANDROWS = 64;

// The spans of rows first..first+nbrows-1: each edge, walked down the row centres it crosses,
// widens the rows' spans.
void fillband(BITMAP* bmp, const int* corners, int n, int first, int nbrows, int color) {
  float left[BANDROWS], right[BANDROWS];
  std::fill(left, left + nbrows, HUGE_VALF);
  std::fill(right, right + nbrows, -HUGE_VALF);
  for (int i = 0; i < n; i++) {
    const int next = i + 1 < n ? i + 1 : 0;
    float ax = corners[2 * i], ay = corners[2 * i + 1];
    float bx = corners[2 * next], by = corners[2 * next + 1];
    if (ay == by) continue;
    if (ay > by) {
      std::swap(ax, bx);
      std::swap(ay, by);
    }
    // Rows whose centre y + 0.5 lies in [ay, by).
    const int from = std::max(first, static_cast<int>(std::ceil(ay - 0.5f)));
    const int to = std::min(first + nbrows - 1, static_cast<int>(std::ceil(by - 0.5f)) - 1);
    const float slope = (bx - ax) / (by - ay);
    for (int y = from; y <= to; y++) {
      const float x = ax + slope * (y + 0.5f - ay);
      left[y - first] = std::min(left[y - first], x);
      right[y - first] = std::max(right[y - first], x);
    }
  }
  for (int r = 0; r < nbrows; r++) {
    const float lo = std::ceil(left[r] - 0.5f), hi = std::floor(right[r] - 0.5f);
    if (lo <= hi && hi >= 0 && lo < bmp->w)
      hline(bmp, static_cast<int>(std::max(lo, -1.0f)), first + r,
            static_cast<int>(std::min(hi, static_cast<float>(bmp->w))), color);
  }
}

}  // namespace

void fillconvex(BITMAP* bmp, const int* corners, int n, int color) {
  int top = corners[1], bottom = corners[1];
  for (int i = 1; i < n; i++) {
    top = std::min(top, corners[2 * i + 1]);
    bottom = std::max(bottom, corners[2 * i + 1]);
  }
  top = std::max(top, 0);
  bottom = std::min(bottom, bmp->h - 1);
  for (int first = top; first <= bottom; first += BANDROWS)
    fillband(bmp, corners, n, first, std::min(BANDROWS, bottom - first + 1), color);
}
