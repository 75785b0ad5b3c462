// Pictures the user keeps (p, b) leave the page as downloads: the browser encodes the PNG.
#include <allegro.h>
#include <emscripten.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "loadpng.h"
#include "web/canvaspixels.h"

// clang-format off
EM_JS(void, downloadpicture, (const char* name, const std::uint32_t* pixels, int width, int height), {
  Module.downloadpicture(UTF8ToString(name),
                         new Uint8ClampedArray(HEAPU8.slice(pixels, pixels + width * height * 4).buffer),
                         width, height);
});
// clang-format on

int save_png(const char* filename, BITMAP* bmp, const RGB*) {
  const char* slash = std::strrchr(filename, '/');
  std::vector<std::uint32_t> pixels;
  converttocanvas(bmp, pixels);
  downloadpicture(slash != nullptr ? slash + 1 : filename, pixels.data(), bmp->w, bmp->h);
  return 0;
}
