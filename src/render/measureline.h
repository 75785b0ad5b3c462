// The thin line that marks the measured atoms on the picture, from one to the next.
#ifndef MOLSPIN_RENDER_MEASURELINE_H
#define MOLSPIN_RENDER_MEASURELINE_H

#include <vector>

#include "molecule/molecule3D.h"

struct BITMAP;

// The line's colour: light and warm, apart from every element's and the highlight's red.
const int MEASURELINERED = 255, MEASURELINEGREEN = 200, MEASURELINEBLUE = 80;

// A one-pixel line between the screen origins of each pair of atoms next in the list (1-based),
// as the last frame placed them; a segment with an end behind the eye is left out.
void drawmeasureline(BITMAP* bmp, const molecule3D& molecule, const std::vector<int>& atoms);

#endif
