// The chemistry teacher: a blocky standing figure extruded to depth 2, with shoes towards the
// viewer.
#include "shapes/profchimie.h"

#include "geometry/shape3D.h"
#include "shapes/meshbuilder.h"

namespace {

// Outline corners k = 0..31 at z = 0; point k + 32 is corner k at z = 2. The figure spans
// x -13..13 and y -20 (soles) to 14 (top of the head); the origin lies inside the torso.
// clang-format off
const meshcorner ProfchimieCorners[32] = {
    //  0          1          2          3          4          5          6          7
    { -3,  14}, {  3,  14}, {  3,   8}, { -3,   8}, { -1,   8}, {  1,   8}, {  1,   6}, { -1,   6},
    //  8          9         10         11         12         13         14         15
    { -5,   6}, {  5,   6}, {  5,  -8}, { -5,  -8}, { -1,  -8}, { -1, -20}, { -5, -20}, {  1,  -8},
    // 16         17         18         19         20         21         22         23
    {  5, -20}, {  1, -20}, {  5,   4}, { 13,   4}, { 13,   2}, {  5,   2}, { 11,   2}, { 13,  -2},
    // 24         25         26         27         28         29         30         31
    { 11,  -2}, {-13,   4}, { -5,   4}, { -5,   2}, {-13,   2}, {-11,   4}, {-13,   8}, {-11,   8},
};

// Points 64..75: the shoe boxes, x 1..5 and -5..-1, y -20..-18, reaching to z = -5.
const meshpoint ProfchimieShoeCorners[12] = {
    { -5, -18,  0},  // 64
    { -1, -18,  0},  // 65
    {  1, -18,  0},  // 66
    {  5, -18,  0},  // 67
    { -5, -18, -5},  // 68
    { -1, -18, -5},  // 69
    { -1, -20, -5},  // 70
    { -5, -20, -5},  // 71
    {  1, -18, -5},  // 72
    {  5, -18, -5},  // 73
    {  5, -20, -5},  // 74
    {  1, -20, -5},  // 75
};

// Drawn in this order without sorting, so row order and each face's first corner matter. All but
// faces 21 and 30 wind clockwise as seen from outside; those two face up, into the head and the leg.
const int ProfchimieFaces[55][4] = {
    // front, z = 0
    { 0,  1,  2,  3},  //  0 head
    { 4,  5,  6,  7},  //  1 neck
    { 8,  9, 10, 11},  //  2 torso
    {11, 12, 13, 14},  //  3 leg, -x
    {15, 10, 16, 17},  //  4 leg, +x
    {22, 20, 23, 24},  //  5 forearm, +x, hanging down
    {18, 19, 20, 21},  //  6 upper arm, +x
    {25, 26, 27, 28},  //  7 upper arm, -x
    {30, 31, 29, 25},  //  8 forearm, -x, raised
    // back, z = 2: the front corners reversed; the +x arm's two pieces swap places
    {32, 35, 34, 33},  //  9 head
    {36, 39, 38, 37},  // 10 neck
    {40, 43, 42, 41},  // 11 torso
    {43, 46, 45, 44},  // 12 leg, -x
    {47, 49, 48, 42},  // 13 leg, +x
    {50, 53, 52, 51},  // 14 upper arm, +x
    {54, 56, 55, 52},  // 15 forearm, +x
    {57, 60, 59, 58},  // 16 upper arm, -x
    {62, 57, 61, 63},  // 17 forearm, -x
    // sides, each joining a front edge to its back edge
    { 0, 32, 33,  1},  // 18 top of the head, y = 14
    { 0,  3, 35, 32},  // 19 head, x = -3
    { 1, 33, 34,  2},  // 20 head, x = 3
    { 5,  3, 35, 37},  // 21 y = 8 from x = 1 to -3, facing up
    { 3,  2, 34, 35},  // 22 underside of the head, y = 8
    { 6,  5, 37, 38},  // 23 neck, x = 1
    { 4,  7, 39, 36},  // 24 neck, x = -1
    { 7,  8, 40, 39},  // 25 shoulder, y = 6, x -5..-1
    { 9,  6, 38, 41},  // 26 shoulder, y = 6, x 1..5
    { 9, 41, 42, 10},  // 27 torso, x = 5
    { 8, 11, 43, 40},  // 28 torso, x = -5
    {10, 42, 48, 16},  // 29 leg +x, outer side x = 5
    {16, 17, 49, 48},  // 30 leg +x, sole y = -20, facing up
    {12, 44, 45, 13},  // 31 leg -x, inner side x = -1
    {11, 14, 46, 43},  // 32 leg -x, outer side x = -5
    {28, 27, 59, 60},  // 33 upper arm -x, underside y = 2
    {25, 57, 58, 26},  // 34 upper arm -x, top y = 4
    {31, 63, 61, 29},  // 35 raised forearm, inner side x = -11
    {30, 28, 60, 62},  // 36 arm -x, outer side x = -13, y 2..8
    {30, 62, 63, 31},  // 37 raised forearm, top y = 8
    {21, 20, 52, 53},  // 38 upper arm +x, underside y = 2
    {18, 50, 51, 19},  // 39 upper arm +x, top y = 4
    {19, 51, 55, 23},  // 40 arm +x, outer side x = 13, y -2..4
    {22, 24, 56, 54},  // 41 hanging forearm, inner side x = 11
    {24, 23, 55, 56},  // 42 hanging forearm, bottom y = -2
    {14, 13, 45, 46},  // 43 leg -x, sole y = -20
    {15, 17, 49, 47},  // 44 leg +x, inner side x = 1
    // shoes, sharing the legs' sole corners 13, 14 and 16, 17, 48, 49
    {66, 67, 73, 72},  // 45 shoe +x, top y = -18
    {16, 74, 73, 67},  // 46 shoe +x, outer side x = 5
    {48, 49, 75, 74},  // 47 shoe +x, sole y = -20, z 2..-5
    {72, 75, 17, 66},  // 48 shoe +x, inner side x = 1
    {72, 73, 74, 75},  // 49 shoe +x, toe z = -5
    {68, 69, 70, 71},  // 50 shoe -x, toe z = -5
    {64, 65, 69, 68},  // 51 shoe -x, top y = -18
    {13, 14, 71, 70},  // 52 shoe -x, sole y = -20, z 0..-5
    {68, 71, 14, 64},  // 53 shoe -x, outer side x = -5
    {69, 65, 13, 70},  // 54 shoe -x, inner side x = -1
};
// clang-format on

}  // namespace

void setasprofchimie(shape3D& shape) {
  buildextrudedmesh(shape, SHAPE_PROFCHIMIE, ProfchimieCorners, 32, ProfchimieShoeCorners, 12,
                    ProfchimieFaces, 55);
}

void setasprofchimie(shape3D& shape, int newscale) {
  setasprofchimie(shape);
  shape.scale = newscale;
}
