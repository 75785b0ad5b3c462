// Rows of 64-bit words: a disc or a box is a span per row, tested or set a word at a time.
#include "render/coveragemask.h"

#include <algorithm>
#include <cmath>

namespace {

const float HALFDIAGONAL = 0.70710677f;  // from a pixel's centre to its corners

// Discs of a larger radius or with a centre farther off the frame are neither tested nor set: the
// frame's diagonal is 1,000 pixels, and pixel indices must stay within an int.
const float FARTHEST = 4000.0f;

bool isusable(float cx, float cy, float r) {
  return std::fabs(cx) < FARTHEST && std::fabs(cy) < FARTHEST && r < FARTHEST;
}

// Bits first..last (inclusive) of a row, within 0..FRAMEWIDTH-1.
void setspan(std::uint64_t* row, int first, int last) {
  for (int w = first >> 6; w <= last >> 6; w++) {
    const int from = std::max(first, w * 64) - w * 64;
    const int to = std::min(last, w * 64 + 63) - w * 64;
    const std::uint64_t span = (to - from == 63 ? ~0ull : ((1ull << (to - from + 1)) - 1)) << from;
    row[w] |= span;
  }
}

bool isspanset(const std::uint64_t* row, int first, int last) {
  for (int w = first >> 6; w <= last >> 6; w++) {
    const int from = std::max(first, w * 64) - w * 64;
    const int to = std::min(last, w * 64 + 63) - w * 64;
    const std::uint64_t span = (to - from == 63 ? ~0ull : ((1ull << (to - from + 1)) - 1)) << from;
    if ((row[w] & span) != span) return false;
  }
  return true;
}

}  // namespace

void coveragemask::clear() {
  wordsperrow = (FRAMEWIDTH + 63) / 64;
  bits.assign(static_cast<size_t>(wordsperrow) * FRAMEHEIGHT, 0);
}

// A pixel lies inside when its centre is within radius less the half diagonal.
void coveragemask::coverdisc(float cx, float cy, float radius) {
  const float r = radius - HALFDIAGONAL;
  if (!(r > 0) || !isusable(cx, cy, r)) return;
  const int top = std::max(0, static_cast<int>(std::ceil(cy - r - 0.5f)));
  const int bottom = std::min(FRAMEHEIGHT - 1, static_cast<int>(std::floor(cy + r - 0.5f)));
  for (int y = top; y <= bottom; y++) {
    const float dy = y + 0.5f - cy;
    const float half = std::sqrt(std::max(0.0f, r * r - dy * dy));
    const int left = std::max(0, static_cast<int>(std::ceil(cx - half - 0.5f)));
    const int right = std::min(FRAMEWIDTH - 1, static_cast<int>(std::floor(cx + half - 0.5f)));
    if (left <= right) setspan(&bits[static_cast<size_t>(y) * wordsperrow], left, right);
  }
}

// A pixel is touched when its centre is within radius plus the half diagonal.
bool coveragemask::isdisccovered(float cx, float cy, float radius) const {
  const float r = radius + HALFDIAGONAL;
  if (!(r > 0) || !isusable(cx, cy, r)) return false;
  if (cy + r < -1 || cy - r > FRAMEHEIGHT + 1 || cx + r < -1 || cx - r > FRAMEWIDTH + 1)
    return true;
  const int top = std::max(0, static_cast<int>(std::floor(cy - r - 0.5f)));
  const int bottom = std::min(FRAMEHEIGHT - 1, static_cast<int>(std::ceil(cy + r - 0.5f)));
  for (int y = top; y <= bottom; y++) {
    const float dy = std::max(0.0f, std::fabs(y + 0.5f - cy) - 0.5f);
    const float half = std::sqrt(std::max(0.0f, r * r - dy * dy));
    const int left = std::max(0, static_cast<int>(std::floor(cx - half - 0.5f)));
    const int right = std::min(FRAMEWIDTH - 1, static_cast<int>(std::ceil(cx + half - 0.5f)));
    if (left <= right && !isspanset(&bits[static_cast<size_t>(y) * wordsperrow], left, right))
      return false;
  }
  return true;
}

bool coveragemask::isboxcovered(int left, int top, int right, int bottom) const {
  left = std::max(0, left);
  top = std::max(0, top);
  right = std::min(FRAMEWIDTH - 1, right);
  bottom = std::min(FRAMEHEIGHT - 1, bottom);
  for (int y = top; y <= bottom; y++)
    if (left <= right && !isspanset(&bits[static_cast<size_t>(y) * wordsperrow], left, right))
      return false;
  return true;
}
