// Vector arithmetic on a shape's model points, for tests of mesh shape and winding.
#ifndef MOLSPIN_TESTS_MESHGEOMETRY_H
#define MOLSPIN_TESTS_MESHGEOMETRY_H

#include "geometry/shape3D.h"

struct vec {
  float x, y, z;
};

inline vec operator-(vec a, vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline vec operator+(vec a, vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline vec operator*(float k, vec a) { return {k * a.x, k * a.y, k * a.z}; }
inline vec cross(vec a, vec b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float dot(vec a, vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Model point i of a shape.
inline vec local(const shape3D& s, int i) { return {s.locallist[i].x, s.locallist[i].y, s.locallist[i].z}; }

// Corner k of face f, as a model point.
inline vec corner(const shape3D& s, int f, int k) { return local(s, s.facelist[f].indices[k]); }

// (p1 - p0) x (p2 - p0) of the face's first three corners: the side it is seen from.
inline vec normal(const shape3D& s, int f) {
  const vec p0 = corner(s, f, 0);
  return cross(corner(s, f, 1) - p0, corner(s, f, 2) - p0);
}

// Sum of the face's corners: its direction from the centre is the centroid's.
inline vec cornersum(const shape3D& s, int f) {
  vec c{0, 0, 0};
  for (int k = 0; k < s.facelist[f].nbpoints; k++) c = c + corner(s, f, k);
  return c;
}

#endif
