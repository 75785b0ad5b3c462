// The low-polygon ball every atom is drawn as: 38 points, 79 triangles.
#ifndef MOLSPIN_SHAPES_PSEUDOSPHERE_H
#define MOLSPIN_SHAPES_PSEUDOSPHERE_H

#include "geometry/shape3D.h"

// Builders fill an empty shape only: earlier arrays are not released. The overloads with an int
// then store it in scale.
void setaspseudosphere(shape3D& shape);
void setaspseudosphere(shape3D& shape, int newscale);

#endif
