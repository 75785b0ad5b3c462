// The one routine every builder uses to fill an empty shape from constant tables.
#ifndef MOLSPIN_SHAPES_MESHBUILDER_H
#define MOLSPIN_SHAPES_MESHBUILDER_H

#include "geometry/shape3D.h"

struct meshpoint {
  float x, y, z;
};

// An outline corner in the front plane z = 0 of an extruded glyph.
struct meshcorner {
  float x, y;
};

// Sets type and counts, creates the five arrays, writes the points and then the faces, each
// face having cornersperface entries of the row-major table faces[nbfaces][cornersperface].
void buildmesh(shape3D& shape, int type, const meshpoint* points, int nbpoints, const int* faces,
               int nbfaces, int cornersperface);

// A flat outline extruded to depth 2: points 0..nbcorners-1 are the corners at z = 0, point
// k + nbcorners is corner k at z = 2, and the nbextra further points follow; faces are quads.
void buildextrudedmesh(shape3D& shape, int type, const meshcorner* corners, int nbcorners,
                       const meshpoint* extra, int nbextra, const int (*faces)[4], int nbfaces);

#endif
