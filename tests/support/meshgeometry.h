// Vector arithmetic on a shape's model points, for tests of mesh shape and winding.
#ifndef MOLSPIN_TESTS_MESHGEOMETRY_H
#define MOLSPIN_TESTS_MESHGEOMETRY_H

#include <gtest/gtest.h>

#include "geometry/shape3D.h"
#include "support/vectors.h"

using vec = basicvec<float>;

// A built shape holds all five arrays; an empty one none of them.
inline bool hasallarrays(const shape3D& s) {
  return s.locallist && s.worldlist && s.alignedlist && s.screenlist && s.facelist;
}
inline bool hasnoarrays(const shape3D& s) {
  return !s.locallist && !s.worldlist && !s.alignedlist && !s.screenlist && !s.facelist;
}

// Model point i of a shape.
inline vec local(const shape3D& s, int i) {
  return {s.locallist[i].x, s.locallist[i].y, s.locallist[i].z};
}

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

// Proper rotations that bring each model axis in turn to face the eye.
const int Turns[6][3][3] = {
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
    {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
};

inline vec turn(const int (&m)[3][3], vec p) {
  return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z,
          m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z,
          m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z};
}

// The renderer's facing value -P0 . (P1 x P2), in the same single precision, for face f with the
// model points scaled, turned by m and set 600 in front of the eye: drawn when above 0.
inline float headonfacing(const shape3D& s, int f, const int (&m)[3][3]) {
  vec p[3];
  for (int k = 0; k < 3; k++) {
    const vec q = corner(s, f, k);
    p[k] = turn(m, {q.x * s.scale, q.y * s.scale, q.z * s.scale});
    p[k].z += 600;
  }
  return -(p[0].x * (p[1].y * p[2].z - p[2].y * p[1].z) +
           p[1].x * (p[2].y * p[0].z - p[0].y * p[2].z) +
           p[2].x * (p[0].y * p[1].z - p[1].y * p[0].z));
}

// The face's normal turned to point away from the shape's centre.
inline vec outwardnormal(const shape3D& s, int f) {
  const vec n = normal(s, f);
  return dot(n, cornersum(s, f)) < 0 ? vec{-n.x, -n.y, -n.z} : n;
}

// For a ball centred on its origin: every face's normal points away from the centre.
inline void expectwoundoutwards(const shape3D& s) {
  for (int f = 0; f < s.nbfaces; f++)
    EXPECT_GT(dot(normal(s, f), cornersum(s, f)), 0) << "face " << f;
}

// Seen head-on from each of the six directions, exactly the faces turned towards the eye pass
// the renderer's facing test, and some but not all of them do.
inline void expectheadonfacing(const shape3D& s) {
  for (int t = 0; t < 6; t++) {
    int facing = 0;
    for (int f = 0; f < s.nbfaces; f++) {
      const float v = headonfacing(s, f, Turns[t]);
      const bool towardseye = turn(Turns[t], outwardnormal(s, f)).z < 0;
      facing += towardseye;
      EXPECT_EQ(v > 0, towardseye) << "turn " << t << " face " << f;
    }
    EXPECT_GT(facing, 0) << "turn " << t;
    EXPECT_LT(facing, s.nbfaces) << "turn " << t;
  }
}

#endif
