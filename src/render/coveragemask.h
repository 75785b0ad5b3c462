// Which pixels of the frame are surely painted by atoms drawn later: a bit per pixel.
#ifndef MOLSPIN_RENDER_COVERAGEMASK_H
#define MOLSPIN_RENDER_COVERAGEMASK_H

#include <cstdint>
#include <vector>

#include "geometry/frame.h"

// Pixel (x, y) is the unit square from (x, y) to (x + 1, y + 1) of screen coordinates. Pixels
// outside the frame count as covered: nothing drawn there shows.
class coveragemask {
 public:
  static const int WORDSPERROW = (FRAMEWIDTH + 63) / 64;
  std::vector<std::uint64_t> bits;  // WORDSPERROW words a row, FRAMEHEIGHT rows

  void clear();  // nothing covered, sized on first use
  // Covers every pixel lying wholly inside the disc.
  void coverdisc(float cx, float cy, float radius);
  // True when every pixel the disc touches is covered.
  bool isdisccovered(float cx, float cy, float radius) const;
  // True when every pixel of the box, corners included, is covered.
  bool isboxcovered(int left, int top, int right, int bottom) const;
};

#endif
