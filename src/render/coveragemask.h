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
  int wordsperrow = 0;              // 64 pixels a word, FRAMEWIDTH across
  std::vector<std::uint64_t> bits;  // wordsperrow words a row, FRAMEHEIGHT rows

  void clear();  // nothing covered, sized for the frame as it is now
  // Covers every pixel lying wholly inside the disc.
  void coverdisc(float cx, float cy, float radius);
  // True when every pixel the disc touches is covered.
  bool isdisccovered(float cx, float cy, float radius) const;
  // True when every pixel of the box, corners included, is covered.
  bool isboxcovered(int left, int top, int right, int bottom) const;
};

#endif
