// Shape and face lifecycle: empty, built, emptied, rebuilt, destroyed.
#include <gtest/gtest.h>

#include "geometry/shape3D.h"
#include "shapes/cube.h"
#include "shapes/pseudosphere.h"
#include "support/meshgeometry.h"

namespace {

// Leaves out type, colour, origin and angles, because emptying a shape keeps those while it puts
// the scale back to 1.
void expectempty(const shape3D& s) {
  EXPECT_TRUE(hasnoarrays(s));
  EXPECT_EQ(s.nbpoints, 0);
  EXPECT_EQ(s.nbfaces, 0);
  EXPECT_EQ(s.reserved, 0);
  EXPECT_EQ(s.scale, 1);
}

TEST(Lifecycle, ConstructedShapeIsEmptyWithDefaults) {
  shape3D s;
  expectempty(s);
  EXPECT_EQ(s.shapetype, SHAPE_NONE);
  EXPECT_EQ(s.colorcode, 0);
  EXPECT_EQ(s.anglex, 0.0f);
  EXPECT_EQ(s.angley, 0.0f);
  EXPECT_EQ(s.anglez, 0.0f);
  EXPECT_EQ(s.worldorigin.x, 0.0f);
  EXPECT_EQ(s.alignedorigin.z, 0.0f);
  EXPECT_EQ(s.screenorigin.y, 0.0f);
}

// The scale is changed with no arrays present, which shows that it is reset even when there is
// nothing to release.
TEST(Lifecycle, SetasnothingOnEmptyAndTwiceInARowIsHarmless) {
  shape3D s;
  s.scale = 7;
  s.setasnothing();
  expectempty(s);
  s.setasnothing();
  expectempty(s);
}

TEST(Lifecycle, EmptyingKeepsTypeColourOriginAndAngles) {
  shape3D s;
  setaspseudosphere(s, 46);
  s.colorcode = 1006;
  s.setoriginworldcoords(1, 2, 3);
  s.setallrotations(0.1f, 0.2f, 0.3f);
  // Read back from the shape, so the check doesn't depend on how the rotation call stores its
  // argument.
  const float ax = s.anglex;
  s.setasnothing();
  expectempty(s);
  EXPECT_EQ(s.shapetype, SHAPE_SPHERE);
  EXPECT_EQ(s.colorcode, 1006);
  EXPECT_EQ(s.worldorigin.y, 2.0f);
  EXPECT_EQ(s.anglex, ax);

  // Building over the emptied sphere changes the type, and the next emptying must keep the new
  // one.
  setascube(s, 10);
  s.setasnothing();
  EXPECT_EQ(s.shapetype, SHAPE_CUBE);
}

// The 46 must not survive into the cube, whose size lies in its points: a leftover scale would
// enlarge it again.
TEST(Lifecycle, SphereEmptiedAndRebuiltAsCubeHasScaleOne) {
  shape3D s;
  setaspseudosphere(s, 46);
  ASSERT_EQ(s.scale, 46);
  s.setasnothing();
  setascube(s, 67);
  EXPECT_EQ(s.scale, 1);
  EXPECT_EQ(s.nbpoints, 8);
  EXPECT_EQ(s.nbfaces, 6);
}

TEST(Lifecycle, FaceSetCopiesTheCallersCorners) {
  int corners[4] = {3, 1, 4, 1};
  face f;  // its destructor releases the copy; the sanitized build reports a leak otherwise
  f.set(4, corners);
  // Changing the caller's array after the call tells a copy from a shared pointer: the face must
  // still hold 4.
  corners[2] = 9;
  ASSERT_NE(f.indices, corners);
  EXPECT_EQ(f.nbpoints, 4);
  EXPECT_EQ(f.indices[2], 4);
}

TEST(Lifecycle, FaceSetWithCountZeroMakesAnEmptyArray) {
  face f;
  f.set(0, nullptr);
  // In C++ a new array of length zero is still a non-null pointer, so an empty face differs from
  // one never set.
  EXPECT_NE(f.indices, nullptr);
  EXPECT_EQ(f.nbpoints, 0);
}

TEST(Lifecycle, FaceWithNullIndicesReleasesNothing) {
  face* faces = new face[3];
  // Runs three destructors on faces that were never set.
  delete[] faces;  // under the sanitizers a stray release would be reported
  SUCCEED();
}

}  // namespace
