// An axis-aligned cube centred on the shape's position, the alternative atom shape.
#include "shapes/cube.h"

#include "geometry/shape3D.h"
#include "shapes/meshbuilder.h"

namespace {

// Clockwise as seen from outside when the length is positive; a negative length mirrors the
// corners through the centre and so turns every face inwards.
const int CubeFaces[6][4] = {
    {0, 3, 2, 1},  // z = l, towards the viewer before any rotation
    {4, 5, 6, 7},  // z = h, far side
    {1, 2, 6, 5},  // x = h, right
    {0, 4, 7, 3},  // x = l, left
    {1, 5, 4, 0},  // y = l, bottom
    {3, 7, 6, 2},  // y = h, top
};

}  // namespace

void setascube(shape3D& shape, int length) {
  // Integer halves, so an odd length loses one unit.
  const float h = static_cast<float>(length / 2);   // NOLINT(bugprone-integer-division)
  const float l = static_cast<float>(length / -2);  // NOLINT(bugprone-integer-division)
  const meshpoint CubeCorners[8] = {
      {l, l, l},  // 0
      {h, l, l},  // 1
      {h, h, l},  // 2
      {l, h, l},  // 3
      {l, l, h},  // 4
      {h, l, h},  // 5
      {h, h, h},  // 6
      {l, h, h},  // 7
  };
  buildmesh(shape, SHAPE_CUBE, CubeCorners, 8, &CubeFaces[0][0], 6, 4);
}
