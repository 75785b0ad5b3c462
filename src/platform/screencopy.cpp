// The copy to the screen leaves out the rows and the columns the screen already shows.
#include "platform/screencopy.h"

#include <allegro.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/retrace.h"

namespace {

bool samerow(BITMAP* a, BITMAP* b, int y, size_t rowbytes) {
  return std::memcmp(a->line[y], b->line[y], rowbytes) == 0;
}

// A box of the frame: columns left..right of rows top..bottom.
struct framebox {
  int left, top, right, bottom;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

// Bytes compared at once before the byte that differs is looked for, as four words: most rows
// differ within a few chunks of their margins, where a call to memcmp for each costs more than the
// comparison.
const size_t CHUNKBYTES = 32;

std::uint64_t wordat(const unsigned char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

bool samechunk(const unsigned char* a, const unsigned char* b) {
  std::uint64_t differ = 0;
  for (size_t i = 0; i < CHUNKBYTES; i += sizeof(std::uint64_t))
    differ |= wordat(a + i) ^ wordat(b + i);
  return differ == 0;
}

// The first byte in from..to (exclusive) where the rows differ, or to.
size_t firstdifference(const unsigned char* a, const unsigned char* b, size_t from, size_t to) {
  while (from + CHUNKBYTES <= to && samechunk(a + from, b + from)) from += CHUNKBYTES;
  while (from < to && a[from] == b[from]) from++;
  return from;
}

// One past the last byte in from..to (exclusive) where the rows differ, or from.
size_t lastdifference(const unsigned char* a, const unsigned char* b, size_t from, size_t to) {
  while (to >= from + CHUNKBYTES && samechunk(a + to - CHUNKBYTES, b + to - CHUNKBYTES))
    to -= CHUNKBYTES;
  while (to > from && a[to - 1] == b[to - 1]) to--;
  return to;
}

// The box's columns narrowed to those where its rows differ: each row looks only outside the
// columns found so far, so the band costs about one pass over its rows' changed margins.
void findchangedcolumns(BITMAP* a, BITMAP* b, size_t pixelbytes, framebox& box) {
  size_t left = static_cast<size_t>(a->w), right = 0;  // right one past the last
  for (int y = box.top; y <= box.bottom; y++) {
    const unsigned char* ra = a->line[y];
    const unsigned char* rb = b->line[y];
    const size_t first = firstdifference(ra, rb, 0, left * pixelbytes) / pixelbytes;
    if (first < left) left = first;
    const size_t from = std::max(right, left) * pixelbytes;
    const size_t last = lastdifference(ra, rb, from, static_cast<size_t>(a->w) * pixelbytes);
    if (last > from) right = (last + pixelbytes - 1) / pixelbytes;
  }
  box.left = static_cast<int>(left);
  box.right = static_cast<int>(std::max(right, left + 1)) - 1;
}

void blitbox(BITMAP* from, BITMAP* to, const framebox& box) {
  blit(from, to, box.left, box.top, box.left, box.top, box.width(), box.height());
}

// Copies the box; converted is made on first need at the target's depth.
void copybox(BITMAP* buffer, BITMAP* target, const framebox& box, BITMAP*& converted) {
  if (bitmap_color_depth(target) == bitmap_color_depth(buffer)) {
    blitbox(buffer, target, box);
    return;
  }
  // A screen of another depth converts pixel by pixel through the display's driver, where that
  // works at all; between memory bitmaps the library converts whole rows.
  if (converted == nullptr)
    converted = create_bitmap_ex(bitmap_color_depth(target), buffer->w, buffer->h);
  if (converted == nullptr) {
    blitbox(buffer, target, box);
    return;
  }
  blitbox(buffer, converted, box);
  blitbox(converted, target, box);
}

}  // namespace

void screencopy::copychanged(BITMAP* buffer, BITMAP* target) {
  const int w = buffer->w;
  const int h = buffer->h;
  if (shown == nullptr) {
    shown = create_bitmap_ex(bitmap_color_depth(buffer), w, h);
    if (shown != nullptr) blit(buffer, shown, 0, 0, 0, 0, w, h);
    copybox(buffer, target, {0, 0, w - 1, h - 1}, converted);
    return;
  }
  const size_t pixelbytes = (bitmap_color_depth(buffer) + 7) / 8;
  const size_t rowbytes = static_cast<size_t>(w) * pixelbytes;
  int top = 0;
  while (top < h && samerow(buffer, shown, top, rowbytes)) top++;
  if (top == h) return;  // the screen already shows this frame
  int bottom = h - 1;
  while (samerow(buffer, shown, bottom, rowbytes)) bottom--;
  framebox box = {0, top, w - 1, bottom};
  findchangedcolumns(buffer, shown, pixelbytes, box);
  blitbox(buffer, shown, box);
  copybox(buffer, target, box, converted);
}

void screencopy::release() {
  if (shown != nullptr) destroy_bitmap(shown);
  if (converted != nullptr) destroy_bitmap(converted);
  shown = nullptr;
  converted = nullptr;
}

void showframe(BITMAP* buffer, screencopy& copy) {
  waitretrace();
  copy.copychanged(buffer, screen);
}
