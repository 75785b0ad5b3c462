// Element colours from the element table, with one fallback for every other code.
#include "render/colortable.h"

#include <allegro.h>

namespace {

// Every other code, the raised code of a selected atom included.
const rgbcolor FALLBACKCOLOR = {255, 51, 51};

}  // namespace

rgbcolor lookupcolor(int colorcode) {
  const elementrow* element = findelementrow(colorcode);
  return element != nullptr ? element->color : FALLBACKCOLOR;
}

int basecolor(int colorcode) {
  const rgbcolor c = lookupcolor(colorcode);
  return makecol(c.r, c.g, c.b);
}
