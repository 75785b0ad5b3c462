// Checks the cube atom: corner positions from the edge length, face layout, winding and scale.
#include "shapes/cube.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "geometry/shape3D.h"
#include "shapes/pseudosphere.h"
#include "support/meshgeometry.h"

namespace {

struct cubecase {
  int length;
  float l;  // coordinate of corner 0 on every axis
};

// Integer halving: odd lengths lose a unit, 0 and 1 collapse, negative lengths mirror.
const cubecase Cases[] = {{10, -5}, {7, -3}, {67, -33}, {2, -1}, {0, 0}, {1, 0}, {-7, 3}, {-10, 5}};

TEST(CubeBuild, CornersArePlusMinusHalfTheLengthFromCornerZero) {
  for (const cubecase& c : Cases) {
    SCOPED_TRACE(c.length);
    shape3D s;
    setascube(s, c.length);
    ASSERT_EQ(s.nbpoints, 8);
    ASSERT_EQ(s.nbfaces, 6);
    EXPECT_EQ(s.shapetype, SHAPE_CUBE);
    EXPECT_EQ(local(s, 0).x, c.l);
    EXPECT_EQ(local(s, 0).y, c.l);
    EXPECT_EQ(local(s, 0).z, c.l);
    std::set<std::tuple<float, float, float>> seen;
    for (int i = 0; i < 8; i++) {
      vec p = local(s, i);
      for (float v : {p.x, p.y, p.z})
        EXPECT_TRUE(v == c.l || v == -c.l) << "corner " << i << " has " << v;
      seen.insert({p.x, p.y, p.z});
    }
    EXPECT_EQ(seen.size(),
              c.l == 0 ? 1u : 8u);  // every sign combination once, or all at the centre
  }
}

TEST(CubeBuild, BuilderLeavesScaleColourAndPlacementAsItFindsThem) {
  shape3D s;
  s.scale = 3;
  s.colorcode = 1008;
  s.worldorigin.setcoords(-40, 0, 12);
  s.angley = 90;
  setascube(s, 10);
  EXPECT_EQ(s.scale, 3);
  EXPECT_EQ(s.colorcode, 1008);
  EXPECT_EQ(s.worldorigin.x, -40);
  EXPECT_EQ(s.worldorigin.z, 12);
  EXPECT_EQ(s.angley, 90);
  EXPECT_TRUE(hasallarrays(s));

  // A swap from sphere to cube goes through emptying, so the sphere's size does not carry over.
  shape3D atom;
  setaspseudosphere(atom, 46);
  atom.setasnothing();
  setascube(atom, 67);
  EXPECT_EQ(atom.scale, 1);
  EXPECT_EQ(atom.shapetype, SHAPE_CUBE);
}

TEST(CubeMesh, EachFaceRunsRoundOneSideAndEachCornerJoinsThreeFaces) {
  shape3D s;
  setascube(s, 10);
  std::vector<int> uses(8, 0);
  std::set<std::tuple<int, float>> sides;
  for (int f = 0; f < 6; f++) {
    const face& fc = s.facelist[f];
    ASSERT_EQ(fc.nbpoints, 4) << "face " << f;
    for (int k = 0; k < 4; k++) {
      ASSERT_GE(fc.indices[k], 0) << "face " << f;
      ASSERT_LT(fc.indices[k], 8) << "face " << f;
      uses[fc.indices[k]]++;
      // Neighbours around the quad are the ends of one edge: they differ on exactly one axis.
      vec d = corner(s, f, (k + 1) % 4) - corner(s, f, k);
      EXPECT_EQ((d.x != 0) + (d.y != 0) + (d.z != 0), 1) << "face " << f << " corner " << k;
    }
    // All four corners lie on one side; note which, so the six faces are seen to be six sides.
    vec p0 = corner(s, f, 0);
    for (int axis = 0; axis < 3; axis++) {
      bool flat = true;
      for (int k = 1; k < 4; k++) {
        vec p = corner(s, f, k);
        flat = flat && (axis == 0 ? p.x == p0.x : axis == 1 ? p.y == p0.y : p.z == p0.z);
      }
      if (flat) sides.insert({axis, axis == 0 ? p0.x : axis == 1 ? p0.y : p0.z});
    }
  }
  for (int i = 0; i < 8; i++) EXPECT_EQ(uses[i], 3) << "corner " << i;
  EXPECT_EQ(sides.size(), 6u);
}

TEST(CubeMesh, PositiveLengthsWindOutwardsNegativeInwardsAndCollapsedHaveNoArea) {
  for (const cubecase& c : Cases) {
    SCOPED_TRACE(c.length);
    shape3D s;
    setascube(s, c.length);
    for (int f = 0; f < 6; f++) {
      vec n = normal(s, f);
      float side = dot(n, cornersum(s, f));
      if (c.length > 1) {
        EXPECT_GT(side, 0) << "face " << f;
      } else if (c.length < 0) {
        EXPECT_LT(side, 0) << "face " << f;
      } else {
        EXPECT_EQ(dot(n, n), 0) << "face " << f;
      }
    }
  }
}

TEST(CubeMesh, HeadOnTheRenderersTestPassesTheNearSideOnlyOrTheFarSideWhenMirrored) {
  for (int length : {10, 7, 67, -7}) {
    shape3D s;
    setascube(s, length);
    for (int t = 0; t < 6; t++) {
      int passing = 0;
      for (int f = 0; f < 6; f++) {
        const float v = headonfacing(s, f, Turns[t]);
        const float towards = turn(Turns[t], outwardnormal(s, f)).z;
        if (length > 0) {
          passing += v > 0;
          EXPECT_EQ(v > 0, towards < 0) << "length " << length << " turn " << t << " face " << f;
        } else if (towards != 0) {
          // Inside out: the near side is hidden and the far side shows through where it was.
          EXPECT_EQ(v > 0, towards > 0) << "length " << length << " turn " << t << " face " << f;
        }
      }
      if (length > 0) {
        EXPECT_EQ(passing, 1) << "length " << length << " turn " << t;
      }
    }
  }
}

}  // namespace
