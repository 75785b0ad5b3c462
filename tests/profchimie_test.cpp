// Checks the teacher figure: how it is built, where its points lie and which way its faces look.
#include "shapes/profchimie.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/shape3D.h"
#include "support/meshgeometry.h"

namespace {

// The solid the figure encloses, piece by piece: the body extruded over z 0..2, then the shoes.
struct box {
  float x0, x1, y0, y1, z0, z1;
};
// clang-format off
const box Solid[] = {
    { -3,   3,   8,  14,  0, 2},  // head
    { -1,   1,   6,   8,  0, 2},  // neck
    { -5,   5,  -8,   6,  0, 2},  // torso
    { -5,  -1, -20,  -8,  0, 2},  // leg, -x
    {  1,   5, -20,  -8,  0, 2},  // leg, +x
    { 11,  13,  -2,   2,  0, 2},  // forearm, +x, hanging
    {  5,  13,   2,   4,  0, 2},  // upper arm, +x
    {-13,  -5,   2,   4,  0, 2},  // upper arm, -x
    {-13, -11,   4,   8,  0, 2},  // forearm, -x, raised
    {  1,   5, -20, -18, -5, 0},  // shoe, +x
    { -5,  -1, -20, -18, -5, 0},  // shoe, -x
};
// clang-format on

bool insidesolid(vec p) {
  for (const box& b : Solid)
    if (p.x > b.x0 && p.x < b.x1 && p.y > b.y0 && p.y < b.y1 && p.z > b.z0 && p.z < b.z1)
      return true;
  return false;
}

class Profchimie : public ::testing::Test {
 protected:
  shape3D figure;
  void SetUp() override { setasprofchimie(figure); }
};

TEST(ProfchimieBuild, TypeCountsAndScalePerOverload) {
  struct buildcase {
    int presetscale;
    bool withscale;
    int argument;
    int expectedscale;
  };
  const buildcase Cases[] = {
      {1, false, 0, 1},  // plain builder keeps the default
      {1, true, 5, 5},   // the catalogue's form
      {1, true, 12, 12},
      {7, false, 0, 7},  // plain builder leaves whatever scale was there
  };
  shape3D reference;
  setasprofchimie(reference);
  for (const buildcase& c : Cases) {
    SCOPED_TRACE(c.withscale ? "setasprofchimie(int)" : "setasprofchimie()");
    shape3D s;
    s.scale = c.presetscale;
    s.colorcode = 6;
    s.worldorigin.setcoords(10, -20, 30);
    s.anglex = 1.5f;
    s.angley = 2.5f;
    s.anglez = 3.5f;
    if (c.withscale)
      setasprofchimie(s, c.argument);
    else
      setasprofchimie(s);
    EXPECT_EQ(s.shapetype, SHAPE_PROFCHIMIE);
    EXPECT_EQ(s.shapetype, 3);
    EXPECT_EQ(s.nbpoints, 76);
    EXPECT_EQ(s.nbfaces, 55);
    EXPECT_EQ(s.scale, c.expectedscale);
    EXPECT_EQ(s.reserved, 0);
    ASSERT_TRUE(hasallarrays(s));
    // Colour, position and orientation belong to the caller.
    EXPECT_EQ(s.colorcode, 6);
    EXPECT_EQ(s.worldorigin.x, 10);
    EXPECT_EQ(s.worldorigin.y, -20);
    EXPECT_EQ(s.worldorigin.z, 30);
    EXPECT_EQ(s.anglex, 1.5f);
    EXPECT_EQ(s.angley, 2.5f);
    EXPECT_EQ(s.anglez, 3.5f);
    // Both overloads build the same mesh.
    for (int i = 0; i < 76; i++) {
      EXPECT_EQ(s.locallist[i].x, reference.locallist[i].x) << "point " << i;
      EXPECT_EQ(s.locallist[i].y, reference.locallist[i].y) << "point " << i;
      EXPECT_EQ(s.locallist[i].z, reference.locallist[i].z) << "point " << i;
    }
    for (int f = 0; f < 55; f++) {
      ASSERT_EQ(s.facelist[f].nbpoints, 4) << "face " << f;
      for (int j = 0; j < 4; j++)
        EXPECT_EQ(s.facelist[f].indices[j], reference.facelist[f].indices[j]);
    }
  }
}

TEST_F(Profchimie, EveryFaceIsAQuadOfValidIndices) {
  for (int f = 0; f < figure.nbfaces; f++) {
    ASSERT_EQ(figure.facelist[f].nbpoints, 4) << "face " << f;
    ASSERT_NE(figure.facelist[f].indices, nullptr) << "face " << f;
    for (int j = 0; j < 4; j++) {
      EXPECT_GE(figure.facelist[f].indices[j], 0) << "face " << f << " corner " << j;
      EXPECT_LT(figure.facelist[f].indices[j], figure.nbpoints) << "face " << f << " corner " << j;
    }
  }
}

TEST_F(Profchimie, OutlineIsExtrudedToDepthTwo) {
  for (int k = 0; k < 32; k++) {
    EXPECT_EQ(figure.locallist[k].z, 0) << "point " << k;
    EXPECT_EQ(figure.locallist[k + 32].x, figure.locallist[k].x) << "point " << k + 32;
    EXPECT_EQ(figure.locallist[k + 32].y, figure.locallist[k].y) << "point " << k + 32;
    EXPECT_EQ(figure.locallist[k + 32].z, 2) << "point " << k + 32;
  }
}

TEST_F(Profchimie, BoundingBoxSpansArmsHeadSolesAndShoeTips) {
  vec lo = {1e9f, 1e9f, 1e9f}, hi = {-1e9f, -1e9f, -1e9f};
  for (int i = 0; i < figure.nbpoints; i++) {
    const point_3D& p = figure.locallist[i];
    lo = {std::fmin(lo.x, p.x), std::fmin(lo.y, p.y), std::fmin(lo.z, p.z)};
    hi = {std::fmax(hi.x, p.x), std::fmax(hi.y, p.y), std::fmax(hi.z, p.z)};
  }
  EXPECT_EQ(lo.x, -13);
  EXPECT_EQ(hi.x, 13);
  EXPECT_EQ(lo.y, -20);
  EXPECT_EQ(hi.y, 14);
  EXPECT_EQ(lo.z, -5);
  EXPECT_EQ(hi.z, 2);
}

// Each back face is its piece's front face moved to z = 2, read backwards from the same first
// corner.
TEST_F(Profchimie, BackFacesMirrorFrontFaces) {
  const int Pairs[][2] = {{0, 9},  {1, 10}, {2, 11}, {3, 12}, {4, 13},
                          {5, 15}, {6, 14}, {7, 16}, {8, 17}};
  for (const auto& pair : Pairs) {
    const int* front = figure.facelist[pair[0]].indices;
    const int* back = figure.facelist[pair[1]].indices;
    SCOPED_TRACE(::testing::Message() << "front " << pair[0] << ", back " << pair[1]);
    EXPECT_EQ(back[0], front[0] + 32);
    EXPECT_EQ(back[1], front[3] + 32);
    EXPECT_EQ(back[2], front[2] + 32);
    EXPECT_EQ(back[3], front[1] + 32);
  }
}

// Seen head-on from the viewer's distance, with the renderer's single-precision triple product.
TEST_F(Profchimie, HeadOnTheFrontAndTheToesShowAndTheBackHides) {
  auto drawn = [&](int f) { return headonfacing(figure, f, Turns[0]) > 0; };
  for (int f : {0, 1, 2, 3, 4, 5, 6, 7, 8, 49, 50}) EXPECT_TRUE(drawn(f)) << "face " << f;
  for (int f = 9; f <= 17; f++) EXPECT_FALSE(drawn(f)) << "face " << f;
}

// Each face is a flat convex quad wound one way; stepping off it along its normal leaves the solid
// and stepping the other way enters it, wherever the face borders the outside. Faces 21 and 30
// are the figure's two that face up, into the head and into the leg.
TEST_F(Profchimie, FaceNormalsPointOutOfTheFigure) {
  const float STEP = 0.01f;
  const int NBSAMPLES = 7;
  for (int f = 0; f < figure.nbfaces; f++) {
    SCOPED_TRACE(::testing::Message() << "face " << f);
    vec p[4];
    for (int j = 0; j < 4; j++) p[j] = corner(figure, f, j);
    vec n = cross(p[1] - p[0], p[2] - p[0]);
    float length = std::sqrt(dot(n, n));
    ASSERT_GT(length, 0);
    n = (1 / length) * n;
    EXPECT_EQ(dot(p[3] - p[0], n), 0) << "fourth corner off the plane";
    for (int j = 0; j < 4; j++)
      EXPECT_GT(dot(cross(p[(j + 1) % 4] - p[j], p[(j + 2) % 4] - p[(j + 1) % 4]), n), 0)
          << "turn at corner " << (j + 1) % 4;

    int outward = 0, inward = 0;
    for (int a = 0; a < NBSAMPLES; a++) {
      for (int b = 0; b < NBSAMPLES; b++) {
        float u = (a + 0.5f) / NBSAMPLES, w = (b + 0.5f) / NBSAMPLES;
        vec q = ((1 - u) * (1 - w)) * p[0] + (u * (1 - w)) * p[1] + (u * w) * p[2] +
                ((1 - u) * w) * p[3];
        bool ahead = insidesolid(q + STEP * n), behind = insidesolid(q - STEP * n);
        if (!ahead && behind) outward++;
        if (ahead && !behind) inward++;
      }
    }
    if (f == 21 || f == 30) {
      EXPECT_EQ(n.x, 0);
      EXPECT_EQ(n.y, 1);
      EXPECT_EQ(n.z, 0);
      EXPECT_GT(inward, 0);
      EXPECT_EQ(outward, 0);
    } else {
      EXPECT_GT(outward, 0);
      EXPECT_EQ(inward, 0);
    }
  }
}

}  // namespace
