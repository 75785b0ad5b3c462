// Bonds drawn half in each end's colour: as single lines or as flat sticks; and the mark of an
// atom without a bond.
#ifndef MOLSPIN_RENDER_STYLEBONDS_H
#define MOLSPIN_RENDER_STYLEBONDS_H

#include "geometry/shape3D.h"

struct BITMAP;

// A line from each end's screen origin to the middle of the two, in that end's base colour.
void drawhalflinebond(BITMAP* bmp, const shape3D& a, const shape3D& b);

// A flat band of the radius (scene units) about the segment between the screen origins, as wide at
// each end as perspective makes the radius there; each half in its end's base colour. Ends must
// lie in front of the eye (clipbond moves them there).
void drawstickbond(BITMAP* bmp, const shape3D& a, const shape3D& b, float radius);

// A small upright cross of the half size (pixels) about the atom's screen origin, in its colour.
void drawlonemark(BITMAP* bmp, const shape3D& atom, int halfsize);

#endif
