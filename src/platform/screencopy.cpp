// The copy to the screen leaves out the rows the screen already shows.
#include "platform/screencopy.h"

#include <allegro.h>

#include <cstring>

#include "platform/retrace.h"

namespace {

bool samerow(BITMAP* a, BITMAP* b, int y, size_t rowbytes) {
  return std::memcmp(a->line[y], b->line[y], rowbytes) == 0;
}

// Copies nbrows rows from top on; converted is made on first need at the target's depth.
void copyrows(BITMAP* buffer, BITMAP* target, int top, int nbrows, BITMAP*& converted) {
  const int w = buffer->w;
  if (bitmap_color_depth(target) == bitmap_color_depth(buffer)) {
    blit(buffer, target, 0, top, 0, top, w, nbrows);
    return;
  }
  // A screen of another depth converts pixel by pixel through the display's driver, where that
  // works at all; between memory bitmaps the library converts whole rows.
  if (converted == nullptr) converted = create_bitmap_ex(bitmap_color_depth(target), w, buffer->h);
  if (converted == nullptr) {
    blit(buffer, target, 0, top, 0, top, w, nbrows);
    return;
  }
  blit(buffer, converted, 0, top, 0, top, w, nbrows);
  blit(converted, target, 0, top, 0, top, w, nbrows);
}

}  // namespace

void screencopy::copychanged(BITMAP* buffer, BITMAP* target) {
  const int w = buffer->w;
  const int h = buffer->h;
  if (shown == nullptr) {
    shown = create_bitmap_ex(bitmap_color_depth(buffer), w, h);
    if (shown != nullptr) blit(buffer, shown, 0, 0, 0, 0, w, h);
    copyrows(buffer, target, 0, h, converted);
    return;
  }
  const size_t rowbytes = static_cast<size_t>(w) * ((bitmap_color_depth(buffer) + 7) / 8);
  int top = 0;
  while (top < h && samerow(buffer, shown, top, rowbytes)) top++;
  if (top == h) return;  // the screen already shows this frame
  int bottom = h - 1;
  while (samerow(buffer, shown, bottom, rowbytes)) bottom--;
  const int nbrows = bottom - top + 1;
  blit(buffer, shown, 0, top, 0, top, w, nbrows);
  copyrows(buffer, target, top, nbrows, converted);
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
