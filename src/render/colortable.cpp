// Element colours from the element table, scheme colours from the schemes' tables, and one
// fallback for every other code.
#include "render/colortable.h"

#include <allegro.h>

#include <algorithm>

#include "molecule/colourschemes.h"

namespace {

// Every other code, the raised code of a selected atom included.
const rgbcolor FALLBACKCOLOR = {255, 51, 51};

// Faces are shaded by subtracting a packed tone from the outline's colour; at 16 bits a channel
// under this would borrow from its neighbour. The element table's colours all lie above it.
const int SHADEFLOOR = 16;

rgbcolor lifted(const rgbcolor& c) {
  return {std::max(c.r, SHADEFLOOR), std::max(c.g, SHADEFLOOR), std::max(c.b, SHADEFLOOR)};
}

}  // namespace

rgbcolor lookupcolor(int colorcode) {
  if (const elementrow* element = findelementrow(colorcode)) return element->color;
  if (const rgbcolor* scheme = findschemecolour(colorcode)) return lifted(*scheme);
  return FALLBACKCOLOR;
}

int basecolor(int colorcode) {
  const rgbcolor c = lookupcolor(colorcode);
  return makecol(c.r, c.g, c.b);
}

int highlightcolor() { return makecol(FALLBACKCOLOR.r, FALLBACKCOLOR.g, FALLBACKCOLOR.b); }
