// The cube an atom can be swapped to: edge length in model units, centred on the shape.
#ifndef MOLSPIN_SHAPES_CUBE_H
#define MOLSPIN_SHAPES_CUBE_H

#include "geometry/shape3D.h"

// On an empty shape only; a negative length turns every face inwards.
void setascube(shape3D& shape, int length);

#endif
