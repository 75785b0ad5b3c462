// The copy to the screen leaves out the rows the screen already shows.
#include "platform/screencopy.h"

#include <allegro.h>

#include <cstring>

#include "platform/retrace.h"

namespace {

bool samerow(BITMAP* a, BITMAP* b, int y, size_t rowbytes) {
  return std::memcmp(a->line[y], b->line[y], rowbytes) == 0;
}

}  // namespace

void screencopy::copychanged(BITMAP* buffer, BITMAP* target) {
  const int w = buffer->w;
  const int h = buffer->h;
  if (shown == nullptr) {
    shown = create_bitmap_ex(bitmap_color_depth(buffer), w, h);
    if (shown != nullptr) blit(buffer, shown, 0, 0, 0, 0, w, h);
    blit(buffer, target, 0, 0, 0, 0, w, h);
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
  blit(buffer, target, 0, top, 0, top, w, nbrows);
}

void screencopy::release() {
  if (shown != nullptr) destroy_bitmap(shown);
  shown = nullptr;
}

void showframe(BITMAP* buffer, screencopy& copy) {
  waitretrace();
  copy.copychanged(buffer, screen);
}
