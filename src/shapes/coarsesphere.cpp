// The coarse atom ball: an icosahedron whose corners lie 0.9 from the centre, as the full ball's
// poles do, so both have the same reach.
#include "shapes/coarsesphere.h"

#include "geometry/shape3D.h"
#include "shapes/meshbuilder.h"

namespace {

const float S = 0.47315800f;  // 0.9 / sqrt(1 + phi²)
const float L = 0.76558573f;  // phi times that

// From top to bottom, the corners of three golden rectangles, one in each axis plane.
// clang-format off
const meshpoint CoarsePoints[12] = {
    {-S,  L,  0},  //  0  top pair
    { S,  L,  0},  //  1
    { 0,  S, -L},  //  2  upper pair
    { 0,  S,  L},  //  3
    {-L,  0, -S},  //  4  equator
    {-L,  0,  S},  //  5
    { L,  0, -S},  //  6
    { L,  0,  S},  //  7
    { 0, -S, -L},  //  8  lower pair
    { 0, -S,  L},  //  9
    {-S, -L,  0},  // 10  bottom pair
    { S, -L,  0},  // 11
};

// Wound as the full ball's faces are, clockwise as seen from outside.
const int CoarseFaces[20][3] = {
    {0,  1,  2}, {0,  3,  1}, {0,  2,  4}, {0,  5,  3}, {0,  4,  5},  //  0-4
    {1,  6,  2}, {1,  3,  7}, {1,  7,  6}, {2,  8,  4}, {2,  6,  8},  //  5-9
    {3,  5,  9}, {3,  9,  7}, {4, 10,  5}, {4,  8, 10}, {5, 10,  9},  // 10-14
    {6,  7, 11}, {6, 11,  8}, {7,  9, 11}, {8, 11, 10}, {9, 10, 11},  // 15-19
};
// clang-format on

}  // namespace

void setascoarsesphere(shape3D& shape, int newscale) {
  buildmesh(shape, SHAPE_SPHERE, CoarsePoints, 12, &CoarseFaces[0][0], 20, 3);
  shape.scale = newscale;
}
