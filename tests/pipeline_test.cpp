// Table lookup, the three coordinate stages and the projection.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geometry/camera.h"
#include "geometry/shape3D.h"
#include "geometry/trigo.h"
#include "shapes/meshbuilder.h"
#include "support/floatbits.h"
#include "support/savedcamera.h"

namespace {

// Saves and restores the program-wide camera so tests do not leak into each other.
class Pipeline : public ::testing::Test {
 protected:
  savedcamera camera;
  void setcamera(int x, int y, int z) {
    XFIXFACTOR = x;
    YFIXFACTOR = y;
    ZFIXFACTOR = z;
  }
};

// A shape of the given model points and no faces.
void buildpoints(shape3D& s, std::initializer_list<meshpoint> points) {
  buildmesh(s, SHAPE_NONE, points.begin(), static_cast<int>(points.size()), nullptr, 0, 3);
}

TEST(Trigo, TablesHoldSinAndCosOfEachStep) {
  EXPECT_EQ(SinTable[0], 0.0f);
  EXPECT_EQ(CosTable[0], 1.0f);
  EXPECT_EQ(SinTable[64], 1.0f);
  EXPECT_EQ(CosTable[128], -1.0f);
  EXPECT_EQ(SinTable[32], static_cast<float>(std::sin(32 * 3.141592653589793 / 128)));
  EXPECT_EQ(CosTable[200], static_cast<float>(std::cos(200 * 3.141592653589793 / 128)));
}

TEST(Trigo, LookupTruncatesTowardZeroAndKeepsLowEightBits) {
  const struct {
    float angle;
    int index;
  } cases[] = {{255.9f, 255}, {256.0f, 0}, {-0.5f, 0},  {-1.0f, 255},
               {-4.5f, 252},  {4.5f, 4},   {513.7f, 1}, {-257.0f, 255}};
  for (const auto& c : cases) EXPECT_EQ(lookupindex(c.angle), c.index) << c.angle;
}

TEST_F(Pipeline, SetallrotationsAddsFortyFiveTimesEachValue) {
  shape3D s;
  s.setallrotations(0.1f, 0, 0);
  EXPECT_EQ(s.anglex, 4.5f);
  EXPECT_EQ(lookupindex(s.anglex), 4);
  s.setallrotations(0, -0.1f, 1.0f);
  EXPECT_EQ(s.angley, -4.5f);
  EXPECT_EQ(s.anglez, 45.0f);
}

TEST_F(Pipeline, ZeroAnglesAndOffsetsLeaveWorldEqualToAligned) {
  setcamera(0, 0, 0);
  shape3D s;
  buildpoints(s, {{0.3f, -0.7f, 0.11f}, {1, 2, 3}});
  s.scale = 37;
  s.setoriginworldcoords(-5, 17, 900);
  s.generateallcoords();
  for (int i = 0; i < s.nbpoints; i++) {
    EXPECT_EQ(s.alignedlist[i].x, s.worldlist[i].x);
    EXPECT_EQ(s.alignedlist[i].y, s.worldlist[i].y);
    EXPECT_EQ(s.alignedlist[i].z, s.worldlist[i].z);
  }
  EXPECT_EQ(s.worldlist[0].x, 37.0f * 0.3f + -5.0f);
  EXPECT_EQ(s.alignedorigin.z, 900.0f);
}

TEST_F(Pipeline, ScaleZeroPutsEveryWorldPointOnTheOrigin) {
  shape3D s;
  buildpoints(s, {{0.3f, -0.7f, 0.11f}, {1, 2, 3}});
  s.scale = 0;
  s.setoriginworldcoords(4, 5, 6);
  s.generateworldcoords();
  for (int i = 0; i < s.nbpoints; i++) {
    EXPECT_EQ(s.worldlist[i].x, 4.0f);
    EXPECT_EQ(s.worldlist[i].y, 5.0f);
    EXPECT_EQ(s.worldlist[i].z, 6.0f);
  }
}

TEST_F(Pipeline, ProjectionOfPointsAndOrigin) {
  setcamera(0, 0, 0);
  shape3D s;
  buildpoints(s, {{200, 200, 200}, {0, 0, 5}, {0.5f, 0.25f, 0}, {100, -50, -100}});
  s.generateallcoords();  // origin at (0, 0, 0): depth exactly 0
  const struct { float x, y; } expected[] = {{600, 100}, {400, 300}, {500, 250}, {200, 200}};
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(s.screenlist[i].x, expected[i].x) << i;
    EXPECT_EQ(s.screenlist[i].y, expected[i].y) << i;
  }
  EXPECT_EQ(s.screenorigin.x, 400.0f);
  EXPECT_EQ(s.screenorigin.y, 300.0f);
  s.setoriginworldcoords(1, 2, 0);  // depth 0 again, off centre: (x * 200 + 400, -y * 200 + 300)
  s.generateallcoords();
  EXPECT_EQ(s.screenorigin.x, 600.0f);
  EXPECT_EQ(s.screenorigin.y, -100.0f);
}

TEST_F(Pipeline, ShapeWithoutPointsOnlyTransformsItsOrigin) {
  setcamera(10, 20, 30);
  shape3D s;
  s.setoriginworldcoords(0, 0, 170);
  s.generateallcoords();
  EXPECT_EQ(s.alignedorigin.x, 10.0f);
  EXPECT_EQ(s.alignedorigin.y, 20.0f);
  EXPECT_EQ(s.alignedorigin.z, 200.0f);
  EXPECT_EQ(s.screenorigin.x, 410.0f);
  EXPECT_EQ(s.screenorigin.y, 280.0f);
}

// The origins of many shapes at once are each shape's own stages, whether neighbours share their
// angles or not, and a shape with points among them still gets its points.
TEST_F(Pipeline, OriginsOfManyShapesAreEachShapesOwn) {
  setcamera(3, -7, 900);
  const float Angles[][3] = {{0, 0, 0},    {0, 0, 0},     {4.5f, 9, 0}, {4.5f, 9, 0},
                             {4.9f, 9, 0}, {-4.5f, 9, 0}, {0, 0, 200},  {0, 0, 0}};
  const int n = sizeof Angles / sizeof Angles[0];
  shape3D together[n], alone[n];
  for (int i = 0; i < n; i++)
    for (shape3D* s : {&together[i], &alone[i]}) {
      s->setoriginworldcoords(10 * i - 35, 3 * i, -i);
      s->anglex = Angles[i][0];
      s->angley = Angles[i][1];
      s->anglez = Angles[i][2];
      if (i == 3) buildpoints(*s, {{1, 2, 3}, {-4, 5, 6}});
    }
  generateorigins(together, n);
  for (int i = 0; i < n; i++) {
    alone[i].generateallcoords();
    const point_3D &a = together[i].alignedorigin, &b = alone[i].alignedorigin;
    EXPECT_TRUE(samebits(a.x, b.x) && samebits(a.y, b.y) && samebits(a.z, b.z)) << i;
    const point_2D &c = together[i].screenorigin, &d = alone[i].screenorigin;
    EXPECT_TRUE(samebits(c.x, d.x) && samebits(c.y, d.y)) << i;
    for (int p = 0; p < alone[i].nbpoints; p++) {
      const point_2D &e = together[i].screenlist[p], &f = alone[i].screenlist[p];
      EXPECT_TRUE(samebits(e.x, f.x) && samebits(e.y, f.y)) << i;
    }
  }
  EXPECT_EQ(2, together[3].nbpoints);
}

// Recomputes the aligned stage with the rotations written out one by one.
point_3D alignbyhand(float x, float y, float z, float ax, float ay, float az) {
  float c = CosTable[lookupindex(ax)], s = SinTable[lookupindex(ax)];
  float x1 = x, y1 = y * c + z * s, z1 = -y * s + z * c;
  c = CosTable[lookupindex(ay)], s = SinTable[lookupindex(ay)];
  float x2 = x1 * c - z1 * s, y2 = y1, z2 = x1 * s + z1 * c;
  c = CosTable[lookupindex(az)], s = SinTable[lookupindex(az)];
  float x3 = x2 * c - y2 * s, y3 = x2 * s + y2 * c, z3 = z2;
  point_3D p;
  p.setcoords(x3 + XFIXFACTOR, y3 + YFIXFACTOR, z3 + ZFIXFACTOR);
  return p;
}

TEST_F(Pipeline, RotationsRunAboutXThenYThenZWithTheirOwnSigns) {
  setcamera(7, -3, 500);
  shape3D s;
  buildpoints(s, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.3f, -0.7f, 0.11f}});
  s.scale = 100;
  s.setoriginworldcoords(-20, 30, 40);
  s.anglex = 10.7f;
  s.angley = -33.2f;
  s.anglez = 300.0f;
  s.generateallcoords();
  for (int i = 0; i < s.nbpoints; i++) {
    point_3D p = alignbyhand(s.worldlist[i].x, s.worldlist[i].y, s.worldlist[i].z, s.anglex,
                             s.angley, s.anglez);
    EXPECT_EQ(s.alignedlist[i].x, p.x) << i;
    EXPECT_EQ(s.alignedlist[i].y, p.y) << i;
    EXPECT_EQ(s.alignedlist[i].z, p.z) << i;
  }
}

TEST_F(Pipeline, QuarterTurnsMoveTheAxesAsTheSignsSay) {
  setcamera(0, 0, 0);
  shape3D s;
  buildpoints(s, {{0, 1, 0}, {1, 0, 0}});
  s.anglex = 64;  // about x: y1 = y c + z s, z1 = -y s + z c, so (0, 1, 0) goes to (0, 0, -1)
  s.generateallcoords();
  EXPECT_NEAR(s.alignedlist[0].z, -1.0f, 1e-6);
  s.anglex = 0;
  s.angley = 64;  // about y: z2 = x s + z c, so (1, 0, 0) goes to (0, 0, 1)
  s.generateallcoords();
  EXPECT_NEAR(s.alignedlist[1].z, 1.0f, 1e-6);
  s.angley = 0;
  s.anglez = 64;  // about z: y3 = x s + y c, so (1, 0, 0) goes to (0, 1, 0)
  s.generateallcoords();
  EXPECT_NEAR(s.alignedlist[1].y, 1.0f, 1e-6);
}

}  // namespace

namespace {

// The stored angle is kept within one turn, and gives the same table index as the unbounded one.
TEST(AngleRange, WrappedAngleLooksUpTheSameIndexAsTheUnboundedOne) {
  unsigned int seed = 12345;
  for (int i = 0; i < 200000; i++) {
    seed = seed * 1103515245u + 12345u;
    const float magnitude = static_cast<float>(seed % 2000000000u) / 1.0f;
    const float fraction = static_cast<float>((seed >> 8) % 1000u) / 1000.0f;
    const float angle =
        (i % 2 ? -1.0f : 1.0f) * (i % 3 ? magnitude / 997.0f : magnitude) + fraction;
    shape3D s;
    s.anglex = 0;
    s.setallrotations(angle / 45.0f, 0, 0);
    const float unbounded = 0.0f + (angle / 45.0f) * 45.0f;
    ASSERT_LT(std::fabs(s.anglex), 256.0f) << angle;
    ASSERT_EQ(lookupindex(s.anglex), lookupindex(unbounded)) << angle;
  }
}

// The wrap gives fmod's own float, bit for bit, on either side of a turn and far beyond.
TEST(AngleRange, WrapIsTheRemainderOfAWholeTurn) {
  const float inf = std::numeric_limits<float>::infinity();
  const float Angles[] = {0,     -0.0f,  0.5f,    -0.5f,   255.5f,     -255.5f, 256,
                          -256,  256.5f, -256.5f, 511.5f,  -511.5f,    512,     1e6f + 0.5f,
                          -1e7f, 3e9f,   1e-30f,  -1e-30f, 255.99998f, inf,     -inf};
  for (const float a : Angles) {
    const float wrapped = wrapangle(a), expected = std::fmod(a, 256.0f);
    EXPECT_TRUE(samebits(wrapped, expected)) << a << ": " << wrapped;
  }
  EXPECT_TRUE(std::isnan(wrapangle(std::numeric_limits<float>::quiet_NaN())));
}

TEST(AngleRange, TenMillionStepsTurnAtAnEvenRate) {
  shape3D s;
  for (int step = 1; step <= 10000000; step++) {
    s.setallrotations(0, -0.1f, 0);
    // Step k stands 4.5 k table steps back, exactly, so its index comes out alternately 4 and 5
    // further on.
    const int expected = static_cast<int>(std::fmod(-4.5 * step, 256.0)) & 255;
    if (lookupindex(s.angley) != expected) FAIL() << "step " << step << " angle " << s.angley;
  }
  EXPECT_EQ(s.angley, -64.0f);  // 45,000,000 steps back is 175,781 turns and 64 steps
}

}  // namespace
