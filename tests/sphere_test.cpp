// Checks the atom ball: its counts and scale, its points, how its faces use them, and their
// winding.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "geometry/shape3D.h"
#include "shapes/pseudosphere.h"
#include "support/meshgeometry.h"

namespace {

// Each test builds its own shape3D with setaspseudosphere, so none depends on another's result.
// The first two read the shape's fields and its placed world points, while the rest examine the
// unscaled model points and the face indices, partly through the mesh helpers shared with other
// tests.
TEST(PseudosphereBuild, PlainBuilderFillsAnEmptyShapeAndKeepsItsPlacement) {
  shape3D s;
  s.colorcode = 6;
  s.worldorigin.setcoords(10, -20, 30);
  s.anglex = 4.5f;
  setaspseudosphere(s);
  EXPECT_EQ(s.shapetype, SHAPE_SPHERE);
  EXPECT_EQ(s.nbpoints, 38);
  EXPECT_EQ(s.nbfaces, 79);
  EXPECT_EQ(s.scale, 1);
  EXPECT_EQ(s.colorcode, 6);
  EXPECT_EQ(s.worldorigin.x, 10);
  EXPECT_EQ(s.worldorigin.y, -20);
  EXPECT_EQ(s.worldorigin.z, 30);
  EXPECT_EQ(s.anglex, 4.5f);
  // Stops the test here if an array is null, since the loop below reads facelist.
  ASSERT_TRUE(hasallarrays(s));
  for (int f = 0; f < s.nbfaces; f++) EXPECT_EQ(s.facelist[f].nbpoints, 3) << "face " << f;
}

TEST(PseudosphereBuild, ScaledBuilderStoresScaleAndWorldBallSpansNineTenthsOfIt) {
  shape3D s;
  setaspseudosphere(s, 46);
  EXPECT_EQ(s.shapetype, SHAPE_SPHERE);
  EXPECT_EQ(s.nbpoints, 38);
  EXPECT_EQ(s.nbfaces, 79);
  EXPECT_EQ(s.scale, 46);
  s.setoriginworldcoords(100, -50, 700);
  s.generateworldcoords();
  const vec origin = {100, -50, 700};
  float top = 0, bottom = 0;
  for (int i = 0; i < s.nbpoints; i++) {
    // Taking the origin off again leaves the offset from the centre, so the limits hold wherever
    // the ball is placed.
    vec w = vec{s.worldlist[i].x, s.worldlist[i].y, s.worldlist[i].z} - origin;
    EXPECT_LE(std::sqrt(dot(w, w)), 0.9f * 46 + 1e-3f) << "point " << i;
    top = std::max(top, w.y);
    bottom = std::min(bottom, w.y);
  }
  // The poles reach the full 0.9 * 46 above and below.
  EXPECT_NEAR(top, 41.4f, 1e-3f);
  EXPECT_NEAR(bottom, -41.4f, 1e-3f);
}

TEST(PseudosphereMesh, PointsAreDistinctAndNoneBeyondThePoles) {
  shape3D s;
  setaspseudosphere(s);
  for (int i = 0; i < s.nbpoints; i++) {
    vec p = local(s, i);
    float r = std::sqrt(dot(p, p));
    // Axis points sit at 0.9, all others at sqrt(3) / 2.
    EXPECT_TRUE(std::fabs(r - 0.9f) < 1e-5f || std::fabs(r - 0.8660254f) < 1e-5f)
        << "point " << i << " at " << r;
    // Starting below i compares each pair once; a squared distance above 0.01 means more than 0.1
    // apart.
    for (int j = 0; j < i; j++) {
      vec d = p - local(s, j);
      EXPECT_GT(dot(d, d), 0.01f) << "points " << j << " and " << i << " coincide";
    }
  }
}

TEST(PseudosphereMesh, FacesUseEveryPointWithValidIndicesAndLeaveSevenOpenEdges) {
  shape3D s;
  setaspseudosphere(s);
  std::vector<int> uses(s.nbpoints, 0);
  std::map<std::pair<int, int>, int> edges;
  for (int f = 0; f < s.nbfaces; f++) {
    const face& fc = s.facelist[f];
    for (int k = 0; k < fc.nbpoints; k++) {
      int a = fc.indices[k], b = fc.indices[(k + 1) % fc.nbpoints];
      // An assertion, not an expectation: a bad index must end the test before uses[a] writes
      // outside the vector.
      ASSERT_GE(a, 0) << "face " << f;
      ASSERT_LT(a, s.nbpoints) << "face " << f;
      uses[a]++;
      // Smaller index first, so neighbours walking an edge in opposite directions share a key: 5
      // to 2 and 2 to 5 both count under {2, 5}.
      edges[{std::min(a, b), std::max(a, b)}]++;
    }
  }
  for (int i = 0; i < s.nbpoints; i++) EXPECT_GT(uses[i], 0) << "point " << i << " unused";
  int single = 0;
  for (const auto& e : edges) single += e.second == 1;
  EXPECT_EQ(single, 7);
}

TEST(PseudosphereMesh, EveryFaceIsWoundOutwards) {
  shape3D s;
  setaspseudosphere(s);
  expectwoundoutwards(s);
}

TEST(PseudosphereMesh, HeadOnExactlyTheFacesTurnedTowardsTheEyePassTheRenderersTest) {
  shape3D s;
  // At this scale the ball reaches 41.4 from its centre, so set 600 away it stays wholly in front
  // of the eye.
  setaspseudosphere(s, 46);
  expectheadonfacing(s);
}

}  // namespace
