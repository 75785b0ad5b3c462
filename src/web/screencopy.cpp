// The frame shown on the page's canvas: converted from 16 bits to the canvas's RGBA through the
// library's own scaling of each channel (as its copy to a deeper screen does), and only when some
// pixel changed.
#include "platform/screencopy.h"

#include <allegro.h>
#include <emscripten.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/retrace.h"
#include "web/pagehooks.h"

namespace {

const int NBCOLOURS = 1 << 16;

// The canvas's bytes R, G, B, A for each 16-bit pixel, read as one little-endian word.
std::vector<std::uint32_t> makecolourtable() {
  std::vector<std::uint32_t> table(NBCOLOURS);
  for (int c = 0; c < NBCOLOURS; c++)
    table[c] = static_cast<std::uint32_t>(getr16(c)) | static_cast<std::uint32_t>(getg16(c)) << 8 |
               static_cast<std::uint32_t>(getb16(c)) << 16 | 0xFFu << 24;
  return table;
}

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
  static const std::vector<std::uint32_t> colours = makecolourtable();
  static std::vector<std::uint32_t> pixels;
  pixels.resize(static_cast<size_t>(frame->w) * frame->h);
  std::uint32_t* out = pixels.data();
  for (int y = 0; y < frame->h; y++) {
    const std::uint16_t* row = reinterpret_cast<const std::uint16_t*>(frame->line[y]);
    for (int x = 0; x < frame->w; x++) *out++ = colours[row[x]];
  }
  putcanvas(pixels.data(), frame->w, frame->h);
}

}  // namespace

// The page has no screen bitmap: the target is the canvas, whatever is passed.
void screencopy::copychanged(BITMAP* buffer, BITMAP*) {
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
