// Bonds as bundles of grey lines between atom centres, cut at the near plane.
#ifndef MOLSPIN_RENDER_BONDS_H
#define MOLSPIN_RENDER_BONDS_H

#include "geometry/shape3D.h"

struct BITMAP;

// False when both ends lie behind the near plane: such a bond is neither drawn nor moved. Else
// moves the end behind the plane onto it (alignedorigin and screen coordinates of that atom).
bool clipbond(shape3D& a, shape3D& b);

// The screen rows above and below the centre-to-centre segment that the lines of this link
// type reach: every line is the segment shifted down by an offset from lowest to highest.
void bondoffsetrange(int linktype, int& lowest, int& highest);

// The bond's lines between the two screen origins, in the pattern of its link type.
void drawbond(BITMAP* bmp, const shape3D& a, const shape3D& b, int linktype);

#endif
