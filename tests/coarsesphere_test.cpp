// Checks the coarse atom ball: its counts and scale, its points, how its faces use them, and
// their winding.
#include "shapes/coarsesphere.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "geometry/shape3D.h"
#include "support/meshgeometry.h"

namespace {

TEST(CoarseSphereBuild, FillsAnEmptyShapeWithTwelvePointsAndTwentyTriangles) {
  shape3D s;
  s.colorcode = 8;
  s.worldorigin.setcoords(10, -20, 30);
  setascoarsesphere(s, 91);
  EXPECT_EQ(s.shapetype, SHAPE_SPHERE);
  EXPECT_EQ(s.nbpoints, 12);
  EXPECT_EQ(s.nbfaces, 20);
  EXPECT_EQ(s.scale, 91);
  EXPECT_EQ(s.colorcode, 8);
  EXPECT_EQ(s.worldorigin.x, 10);
  EXPECT_EQ(s.worldorigin.z, 30);
  ASSERT_TRUE(hasallarrays(s));
  for (int f = 0; f < s.nbfaces; f++) EXPECT_EQ(s.facelist[f].nbpoints, 3) << "face " << f;
}

// Every corner as far out as the full ball's poles, no two together, every edge the same length.
TEST(CoarseSphereMesh, PointsLieAtNineTenthsAndFacesAreEqualTriangles) {
  shape3D s;
  setascoarsesphere(s, 1);
  for (int i = 0; i < s.nbpoints; i++) {
    const vec p = local(s, i);
    EXPECT_NEAR(std::sqrt(dot(p, p)), 0.9f, 1e-5f) << "point " << i;
    for (int j = 0; j < i; j++) {
      const vec d = p - local(s, j);
      EXPECT_GT(dot(d, d), 0.1f) << "points " << j << " and " << i << " coincide";
    }
  }
  const float edge = 0.9f * 1.0514622f;  // an icosahedron's edge for its circumradius
  for (int f = 0; f < s.nbfaces; f++)
    for (int k = 0; k < 3; k++) {
      const vec d = corner(s, f, k) - corner(s, f, (k + 1) % 3);
      EXPECT_NEAR(std::sqrt(dot(d, d)), edge, 1e-4f) << "face " << f << " edge " << k;
    }
}

// A closed surface: indices in range, every point used, every edge shared by exactly two faces
// that run it in opposite directions.
TEST(CoarseSphereMesh, FacesCloseTheSurfaceWithValidIndices) {
  shape3D s;
  setascoarsesphere(s, 1);
  std::vector<int> uses(s.nbpoints, 0);
  std::map<std::pair<int, int>, int> directed;
  for (int f = 0; f < s.nbfaces; f++) {
    const face& fc = s.facelist[f];
    for (int k = 0; k < fc.nbpoints; k++) {
      const int a = fc.indices[k], b = fc.indices[(k + 1) % fc.nbpoints];
      ASSERT_GE(a, 0) << "face " << f;
      ASSERT_LT(a, s.nbpoints) << "face " << f;
      uses[a]++;
      directed[{a, b}]++;
    }
  }
  for (int i = 0; i < s.nbpoints; i++) EXPECT_EQ(uses[i], 5) << "point " << i;
  EXPECT_EQ(directed.size(), 60u);
  for (const auto& e : directed) {
    EXPECT_EQ(e.second, 1) << e.first.first << "-" << e.first.second;
    EXPECT_EQ(directed.count({e.first.second, e.first.first}), 1u)
        << e.first.first << "-" << e.first.second << " has no opposite";
  }
}

TEST(CoarseSphereMesh, EveryFaceIsWoundOutwards) {
  shape3D s;
  setascoarsesphere(s, 1);
  expectwoundoutwards(s);
}

TEST(CoarseSphereMesh, HeadOnExactlyTheFacesTurnedTowardsTheEyePassTheRenderersTest) {
  shape3D s;
  setascoarsesphere(s, 46);
  expectheadonfacing(s);
}

}  // namespace
