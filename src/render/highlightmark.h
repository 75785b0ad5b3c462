// Marks drawn over the picture on highlighted atoms, so that a highlight shows at any size.
#ifndef MOLSPIN_RENDER_HIGHLIGHTMARK_H
#define MOLSPIN_RENDER_HIGHLIGHTMARK_H

#include "molecule/molecule3D.h"

struct BITMAP;

// How far outside the atom's outline a mark lies, in pixels.
const int MARKGAP = 3;

enum highlightmark { MARKRING, MARKCROSS };

// A ring two pixels thick, or a diagonal cross, MARKGAP pixels beyond the outline the last frame
// drew atom index (0-based) with, in the highlight's red. Nothing for an atom of no shared-mesh
// scene, one the last frame passed over, or one not in front of the eye.
void drawhighlightmark(const molecule3D& molecule, int index, highlightmark mark, BITMAP* bmp);

#endif
