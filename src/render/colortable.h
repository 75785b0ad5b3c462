// Element and scheme colours: the base tone of a shape, looked up by its colorcode.
#ifndef MOLSPIN_RENDER_COLORTABLE_H
#define MOLSPIN_RENDER_COLORTABLE_H

#include "molecule/elements.h"

// The element's colour, or a colour scheme's (see molecule/colourschemes.h); any other code (a
// selected atom's code + 1000 included) is red.
rgbcolor lookupcolor(int colorcode);

// The same colour packed by makecol for the current colour depth.
int basecolor(int colorcode);

// The red of a selected atom, packed, for marks drawn over the picture.
int highlightcolor();

#endif
