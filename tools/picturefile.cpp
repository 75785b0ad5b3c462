// One way to tell and write the tools' pictures, so each tool accepts the same names.
#include "picturefile.h"

#include <allegro.h>
#include <loadpng.h>

#include <cstring>

bool endswith(const char* text, const char* suffix) {
  const size_t n = std::strlen(text), m = std::strlen(suffix);
  return n >= m && std::strcmp(text + n - m, suffix) == 0;
}

picturekind findpicturekind(const char* path) {
  if (endswith(path, ".png") || endswith(path, ".PNG")) return PICTUREPNG;
  if (endswith(path, ".bmp") || endswith(path, ".BMP")) return PICTUREBMP;
  return PICTUREUNKNOWN;
}

bool savepicture(const char* path, BITMAP* picture) {
  switch (findpicturekind(path)) {
    case PICTUREPNG: return save_png(path, picture, nullptr) == 0;
    case PICTUREBMP: return save_bmp(path, picture, nullptr) == 0;
    case PICTUREUNKNOWN: break;
  }
  return false;
}
