// The low-polygon ball every atom is drawn as: 38 points on seven levels, 79 triangles.
#include "shapes/pseudosphere.h"

#include "geometry/shape3D.h"
#include "shapes/meshbuilder.h"

namespace {

const float A = 0.9f;         // radius at the poles and at the four axis points of the equator
const float R = 0.70710677f;  // sqrt(2) / 2

// Levels from top to bottom; each ring starts on the -x side and runs through +z, +x and -z.
// clang-format off
const meshpoint SpherePoints[38] = {
    {    0,     A,     0},  //  0  top pole
    {-0.5f,     R,     0},  //  1  upper ring
    {    0,     R,  0.5f},  //  2
    { 0.5f,     R,     0},  //  3
    {    0,     R, -0.5f},  //  4
    {   -R,  0.5f,     0},  //  5  upper middle ring
    {-0.5f,  0.5f,  0.5f},  //  6
    {    0,  0.5f,     R},  //  7
    { 0.5f,  0.5f,  0.5f},  //  8
    {    R,  0.5f,     0},  //  9
    { 0.5f,  0.5f, -0.5f},  // 10
    {    0,  0.5f,    -R},  // 11
    {-0.5f,  0.5f, -0.5f},  // 12
    {   -A,     0,     0},  // 13  equator
    {   -R,     0,  0.5f},  // 14
    {-0.5f,     0,     R},  // 15
    {    0,     0,     A},  // 16
    { 0.5f,     0,     R},  // 17
    {    R,     0,  0.5f},  // 18
    {    A,     0,     0},  // 19
    {    R,     0, -0.5f},  // 20
    { 0.5f,     0,    -R},  // 21
    {    0,     0,    -A},  // 22
    {-0.5f,     0,    -R},  // 23
    {   -R,     0, -0.5f},  // 24
    {   -R, -0.5f,     0},  // 25  lower middle ring
    {-0.5f, -0.5f,  0.5f},  // 26
    {    0, -0.5f,     R},  // 27
    { 0.5f, -0.5f,  0.5f},  // 28
    {    R, -0.5f,     0},  // 29
    { 0.5f, -0.5f, -0.5f},  // 30
    {    0, -0.5f,    -R},  // 31
    {-0.5f, -0.5f, -0.5f},  // 32
    {-0.5f,    -R,     0},  // 33  lower ring
    {    0,    -R,  0.5f},  // 34
    { 0.5f,    -R,     0},  // 35
    {    0,    -R, -0.5f},  // 36
    {    0,    -A,     0},  // 37  bottom pole
};
// clang-format on

// Wound clockwise as seen from outside; drawn in this order, overlapping triangles included.
const int SphereFaces[79][3] = {
    {0, 1, 2},    {0, 2, 3},    {0, 3, 4},    {0, 4, 1},    {1, 5, 6},    {1, 6, 7},     // 0-5
    {1, 7, 2},    {2, 7, 8},    {2, 8, 9},    {2, 9, 3},    {3, 9, 10},   {3, 10, 11},   // 6-11
    {3, 11, 4},   {4, 11, 12},  {4, 12, 5},   {4, 5, 1},    {5, 13, 14},  {5, 14, 6},    // 12-17
    {6, 14, 15},  {6, 15, 16},  {6, 15, 7},   {7, 15, 16},  {7, 16, 17},  {7, 17, 8},    // 18-23
    {8, 17, 18},  {8, 18, 19},  {8, 18, 9},   {9, 18, 19},  {9, 19, 20},  {9, 20, 10},   // 24-29
    {10, 20, 21}, {10, 21, 22}, {10, 21, 11}, {11, 21, 22}, {11, 22, 23}, {11, 23, 12},  // 30-35
    {12, 23, 24}, {12, 24, 13}, {12, 13, 5},  {25, 14, 13}, {25, 13, 24}, {26, 15, 14},  // 36-41
    {26, 16, 15}, {26, 27, 16}, {27, 16, 15}, {27, 17, 16}, {27, 28, 17}, {28, 18, 17},  // 42-47
    {28, 19, 18}, {28, 29, 19}, {29, 19, 18}, {29, 20, 19}, {29, 30, 20}, {30, 21, 20},  // 48-53
    {30, 22, 21}, {30, 31, 22}, {31, 22, 21}, {31, 23, 22}, {31, 32, 23}, {32, 24, 23},  // 54-59
    {32, 13, 24}, {32, 25, 13}, {33, 26, 25}, {33, 27, 26}, {33, 34, 27}, {34, 28, 27},  // 60-65
    {34, 29, 28}, {34, 35, 29}, {35, 30, 29}, {35, 31, 30}, {35, 36, 31}, {36, 32, 31},  // 66-71
    {36, 25, 32}, {36, 33, 25}, {37, 34, 33}, {37, 35, 34}, {37, 36, 35}, {37, 33, 36},  // 72-77
    {25, 26, 14},                                                                        // 78
};

}  // namespace

void setaspseudosphere(shape3D& shape) {
  buildmesh(shape, SHAPE_SPHERE, SpherePoints, 38, &SphereFaces[0][0], 79, 3);
}

void setaspseudosphere(shape3D& shape, int newscale) {
  setaspseudosphere(shape);
  shape.scale = newscale;
}
