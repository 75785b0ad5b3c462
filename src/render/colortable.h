// Element colours: the base tone of a shape, looked up by its colorcode.
#ifndef MOLSPIN_RENDER_COLORTABLE_H
#define MOLSPIN_RENDER_COLORTABLE_H

#include "molecule/elements.h"

// The element's colour; a code not in the table (a selected atom's code + 1000 included) is red.
rgbcolor lookupcolor(int colorcode);

// The same colour packed by makecol for the current colour depth.
int basecolor(int colorcode);

#endif
