// The ball with few faces that stands in for atoms a few pixels across: 12 points, 20 triangles.
#ifndef MOLSPIN_SHAPES_COARSESPHERE_H
#define MOLSPIN_SHAPES_COARSESPHERE_H

#include "geometry/shape3D.h"

// Fills an empty shape only, as the other builders do, and stores newscale in scale. Its type is
// SHAPE_SPHERE; its corners reach as far out as the full ball's poles.
void setascoarsesphere(shape3D& shape, int newscale);

#endif
