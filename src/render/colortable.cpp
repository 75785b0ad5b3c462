// Element colours as a table of colorcode rows, with one fallback for every other code.
#include "render/colortable.h"

#include <allegro.h>

namespace {

struct colorrow {
  int colorcode;
  rgbcolor color;
};

const colorrow ColorTable[] = {
    // colorcode    r    g    b
    {   1,       {255, 255,  51}},  // hydrogen
    {   6,       { 51, 204, 255}},  // carbon
    {   7,       { 51, 255,  51}},  // nitrogen
    {   8,       { 51,  51, 255}},  // oxygen
    {  16,       {204,  51, 255}},  // sulfur
    { 500,       {255,  51, 133}},  // lone-pair marker
};

// Every other code, the raised code of a selected atom included.
const rgbcolor FALLBACKCOLOR = {255, 51, 51};

}  // namespace

rgbcolor lookupcolor(int colorcode) {
  for (const colorrow& row : ColorTable)
    if (row.colorcode == colorcode) return row.color;
  return FALLBACKCOLOR;
}

int basecolor(int colorcode) {
  const rgbcolor c = lookupcolor(colorcode);
  return makecol(c.r, c.g, c.b);
}
