// Clearing passes over the box drawn last only, and its depths only (they say which samples hold
// a colour and an item): most frames cover a small part of the window.
#include "lit/littarget.h"

#include <algorithm>

void littarget::resize(int samplewidth, int sampleheight) {
  width = std::max(0, samplewidth);
  height = std::max(0, sampleheight);
  const std::size_t n = static_cast<std::size_t>(width) * height;
  colour.assign(n, 0);
  depth.assign(n, NOSURFACE);
  item.assign(keepsitems ? n : 0, NOTHINGDRAWN);
  left = top = 0;
  right = bottom = -1;
}

void littarget::clear() {
  for (int y = top; y <= bottom; y++) {
    const std::size_t row = index(left, y);
    const std::size_t n = static_cast<std::size_t>(right) - static_cast<std::size_t>(left) + 1;
    std::fill_n(depth.begin() + row, n, NOSURFACE);
  }
  left = top = 0;
  right = bottom = -1;
}

void littarget::makecolumnrays() const {
  rays.resize(static_cast<std::size_t>(std::max(0, width)));
  for (int x = 0; x < width; x++) rays[x] = (x + 0.5f - centrex) / focalfactor;
  rayswidth = width;
  rayscentrex = centrex;
  raysfocal = focalfactor;
}
