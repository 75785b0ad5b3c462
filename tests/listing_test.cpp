// The debug listings' exact text.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "geometry/shape3D.h"
#include "shapes/meshbuilder.h"
#include "shapes/pseudosphere.h"

namespace {

// Captures what a listing writes to standard output.
template <typename F>
std::string capture(F listing) {
  std::ostringstream out;
  // Swaps the buffer of std::cout, so only text written through that stream is caught; printf
  // output would slip past.
  std::streambuf* old = std::cout.rdbuf(out.rdbuf());
  listing();
  // Must come before the local stream is destroyed, or std::cout would keep a dangling buffer.
  std::cout.rdbuf(old);
  return out.str();
}

// Counts newlines, so a last line without one is not included.
int countlines(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

TEST(Listing, EmptyShapeListsNothing) {
  shape3D s;
  EXPECT_EQ(capture([&] { s.printlocallist(); }), "");
  EXPECT_EQ(capture([&] { s.printworldlist(); }), "");
  EXPECT_EQ(capture([&] { s.printalignedlist(); }), "");
  EXPECT_EQ(capture([&] { s.printscreenlist(); }), "");
  EXPECT_EQ(capture([&] { s.printfaces(); }), "");
}

TEST(Listing, SphereModelPointsAndFaces) {
  shape3D s;
  setaspseudosphere(s);
  const std::string points = capture([&] { s.printlocallist(); });
  EXPECT_EQ(countlines(points), 38);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // 0.707107 comes from the stream's default six significant digits.
  EXPECT_EQ(points.rfind("localist[0] = (0, 0.9, 0)\nlocalist[1] = (-0.5, 0.707107, 0)\n", 0), 0u);
  const std::string faces = capture([&] { s.printfaces(); });
  // Two lines per face, a header and its corners, so 158 lines are 79 faces.
  EXPECT_EQ(countlines(faces), 158);
  EXPECT_EQ(faces.rfind("facelist[0]: \n0->1->2->\n", 0), 0u);
}

TEST(Listing, DerivedListsAndFaceWithoutCorners) {
  const meshpoint points[] = {{1, 2, 3}};
  shape3D s;
  buildmesh(s, SHAPE_NONE, points, 1, nullptr, 0, 3);
  s.setoriginworldcoords(0, 0, 600);
  s.generateallcoords();
  // The origin is added to the model point: 3 + 600 = 603 in z.
  EXPECT_EQ(capture([&] { s.printworldlist(); }), "worldlist[0] = (1, 2, 603)\n");
  // Only the prefix is compared, which leaves the aligned values themselves unchecked here.
  EXPECT_EQ(capture([&] { s.printalignedlist(); }).rfind("alignedlist[0] = (", 0), 0u);
  // Overwritten by hand, so the expected text doesn't depend on the projection.
  s.screenlist[0].x = 12.5f;
  s.screenlist[0].y = -3;
  EXPECT_EQ(capture([&] { s.printscreenlist(); }), "screenlist[0] = (12.5, -3)\n");

  shape3D bare;
  // The face list is filled in directly to get a face with no corners, which still prints its
  // header and an empty line.
  bare.nbfaces = 1;
  bare.facelist = new face[1];
  bare.facelist[0].set(0, nullptr);
  EXPECT_EQ(capture([&] { bare.printfaces(); }), "facelist[0]: \n\n");
}

}  // namespace
