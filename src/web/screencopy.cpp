// The frame shown on the page's canvas, converted to its RGBA (web/canvaspixels.h), and only
// when some pixel changed.
#include "platform/screencopy.h"

#include <allegro.h>
#include <emscripten.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/retrace.h"
#include "web/canvaspixels.h"
#include "web/pagehooks.h"

namespace {

bool sameframe(BITMAP* a, BITMAP* b) {
  const size_t rowbytes = static_cast<size_t>(a->w) * sizeof(std::uint16_t);
  for (int y = 0; y < a->h; y++)
    if (std::memcmp(a->line[y], b->line[y], rowbytes) != 0) return false;
  return true;
}

// clang-format off
EM_JS(void, putcanvas, (const std::uint32_t* pixels, int width, int height), {
  Module.showpixels(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
});
// clang-format on

void showoncanvas(BITMAP* frame) {
  static std::vector<std::uint32_t> pixels;
  converttocanvas(frame, pixels);
  putcanvas(pixels.data(), frame->w, frame->h);
}

}  // namespace

// The page has no screen bitmap: the target is the canvas, whatever is passed. A frame of
// another size than the last (the key card, a frame laid out for a resized page) is shown whole,
// its copy made again at its size.
void screencopy::copychanged(BITMAP* buffer, BITMAP*) {
  if (shown != nullptr && (shown->w != buffer->w || shown->h != buffer->h)) release();
  if (shown == nullptr)
    shown = create_bitmap_ex(bitmap_color_depth(buffer), buffer->w, buffer->h);
  else if (sameframe(buffer, shown))
    return;
  if (shown != nullptr) blit(buffer, shown, 0, 0, 0, 0, buffer->w, buffer->h);
  showoncanvas(buffer);
}

void screencopy::release() {
  if (shown != nullptr) destroy_bitmap(shown);
  shown = nullptr;
}

void showframe(BITMAP* buffer, screencopy& copy) {
  waitretrace();
  copy.copychanged(buffer, nullptr);
  noteframe();
}
