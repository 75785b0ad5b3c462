// Block letters: counts, the extruded points, face winding and coverage, and the empty codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "geometry/shape3D.h"
#include "shapes/letters.h"
#include "support/meshgeometry.h"

namespace {

// A closed run of outline corners first .. first + count - 1.
struct outlineloop {
  // Index into the shape's front points; the same corner on the back is this index plus half the
  // point count.
  int first;
  int count;
  // Only the tiling test reads this, to subtract the loop's area. The inside test needs no flag,
  // since it counts crossings of every loop alike.
  bool hole;
};

// One glyph as a reader sees it: its counts, its half-width, the kinds of its faces in list order
// (F front, B back, S side) and its outline loops.
struct glyphcase {
  int code;
  const char* name;
  // Front and back points together, so the loop counts add up to half of it: A has 9 + 3 = 12
  // corners and 24 points.
  int nbpoints;
  // Fronts, backs and one side per outline edge: A has 5 + 5 + 12 = 22.
  int nbfaces;
  float halfwidth;
  // Needs one letter per face, because the winding test indexes it by face number. The order
  // matters too: M lists its sides first.
  std::string kinds;
  std::vector<outlineloop> loops;
};

// A new row must keep the counts, kinds and loops consistent with one another, since separate
// tests compare each of them with the built mesh.
const glyphcase GlyphCases[] = {
    {1, "A", 24, 22, 4, "FFFFFBBBBBSSSSSSSSSSSS", {{0, 9, false}, {9, 3, true}}},
    {3, "C", 16, 14, 4, "FFFBBBSSSSSSSS", {{0, 8, false}}},
    {5, "E", 24, 20, 4, "FFFFBBBBSSSSSSSSSSSS", {{0, 12, false}}},
    {8, "H", 24, 18, 4, "FFFBBBSSSSSSSSSSSS", {{0, 12, false}}},
    {9, "I", 16, 12, 2, "FFBBSSSSSSSS", {{0, 4, false}, {4, 4, false}}},  // dot and stem
    {12, "L", 12, 10, 4, "FFBBSSSSSS", {{0, 6, false}}},
    {13, "M", 20, 18, 4, "SSSSSSSSSSFFFFBBBB", {{0, 10, false}}},
};

// Failure messages name the glyph rather than dumping its bytes.
void PrintTo(const glyphcase& g, std::ostream* os) { *os << g.name; }

// (p1 - p0) x (p2 - p0) of a face's first three corners.
vec facenormal(const shape3D& s, const face& f) {
  // The corner order sets the sign. Corners (0,0,0), (0,1,0), (1,0,0) give (0,0,-1), the direction
  // a front face must have. Three collinear corners give a zero vector, which the winding test
  // rejects before dividing by its length.
  vec p0 = local(s, f.indices[0]);
  return cross(local(s, f.indices[1]) - p0, local(s, f.indices[2]) - p0);
}

// Sorts a face by the depths of its corners. Exact comparison works because 0 and 2 are exact as
// floats. A face that fits no kind gives '?', which matches no letter in the table.
char kindof(const shape3D& s, const face& f) {
  int nbfront = 0, nbback = 0;
  for (int j = 0; j < f.nbpoints; j++) {
    float z = s.locallist[f.indices[j]].z;
    if (z == 0) nbfront++;
    if (z == 2) nbback++;
  }
  if (nbfront == f.nbpoints) return 'F';
  if (nbback == f.nbpoints) return 'B';
  return (nbfront == 2 && nbback == 2) ? 'S' : '?';
}

// The modulo closes each loop on itself rather than running into the next one: the stem of I,
// corners 4 to 7, ends with edge (7, 4), not (7, 8).
std::vector<std::pair<int, int>> outlineedges(const glyphcase& g) {
  std::vector<std::pair<int, int>> edges;
  for (const outlineloop& l : g.loops)
    for (int i = 0; i < l.count; i++) edges.push_back({l.first + i, l.first + (i + 1) % l.count});
  return edges;
}

// Even-odd test against every loop of the outline, so holes count as outside.
bool insideoutline(const shape3D& s, const glyphcase& g, float px, float py) {
  // Follows a ray from the point towards larger x and flips the answer at each edge it crosses.
  bool inside = false;
  for (auto [a, b] : outlineedges(g)) {
    vec pa = local(s, a), pb = local(s, b);
    // One end must be strictly above the point and the other not, so a corner level with the ray
    // is not counted twice where two edges meet. Horizontal edges fail this test as well, which
    // keeps the division from being by zero.
    if ((pa.y > py) != (pb.y > py) && px < (pb.x - pa.x) * (py - pa.y) / (pb.y - pa.y) + pa.x)
      inside = !inside;
  }
  return inside;
}

class LetterGlyph : public ::testing::TestWithParam<glyphcase> {
 protected:
  shape3D shape;
  // Number of front points, set once the glyph is built; front point k has its back twin at k + h.
  int h = 0;
  void SetUp() override {
    setasletter(shape, GetParam().code);
    h = shape.nbpoints / 2;
  }
};

// The counts and arrays are asserted, not just expected, because the loops below would otherwise
// read through missing or shorter arrays.
TEST_P(LetterGlyph, HasTheGlyphCountsAndQuadsWithIndicesInRange) {
  const glyphcase& g = GetParam();
  EXPECT_EQ(shape.shapetype, SHAPE_LETTER);
  ASSERT_EQ(shape.nbpoints, g.nbpoints);
  ASSERT_EQ(shape.nbfaces, g.nbfaces);
  EXPECT_EQ(shape.scale, 1);
  ASSERT_TRUE(hasallarrays(shape));
  for (int i = 0; i < shape.nbfaces; i++) {
    const face& f = shape.facelist[i];
    ASSERT_EQ(f.nbpoints, 4) << "face " << i;
    for (int j = 0; j < 4; j++) {
      EXPECT_GE(f.indices[j], 0) << "face " << i;
      EXPECT_LT(f.indices[j], shape.nbpoints) << "face " << i;
    }
  }
}

TEST_P(LetterGlyph, BackPointsAreFrontPointsAtDepthTwoAndFillTheGlyphBox) {
  const glyphcase& g = GetParam();
  ASSERT_EQ(shape.nbpoints, g.nbpoints);
  // Starting values far outside the glyph box, so the first point replaces them all.
  float minx = 99, maxx = -99, miny = 99, maxy = -99;
  for (int k = 0; k < h; k++) {
    vec front = local(shape, k), back = local(shape, k + h);
    EXPECT_EQ(front.z, 0) << "point " << k;
    EXPECT_EQ(back.x, front.x) << "point " << k + h;
    EXPECT_EQ(back.y, front.y) << "point " << k + h;
    EXPECT_EQ(back.z, 2) << "point " << k + h;
    minx = std::fmin(minx, front.x);
    maxx = std::fmax(maxx, front.x);
    miny = std::fmin(miny, front.y);
    maxy = std::fmax(maxy, front.y);
  }
  EXPECT_EQ(minx, -g.halfwidth);
  EXPECT_EQ(maxx, g.halfwidth);
  EXPECT_EQ(miny, -4);
  EXPECT_EQ(maxy, 4);
}

TEST_P(LetterGlyph, EveryFacePointsOutOfTheLetter) {
  const glyphcase& g = GetParam();
  ASSERT_EQ(shape.nbfaces, static_cast<int>(g.kinds.size()));
  // Short against a letter 8 units high, so a step off an edge lands just beside it and not across
  // a stroke.
  const float STEP = 0.01f;
  for (int i = 0; i < shape.nbfaces; i++) {
    const face& f = shape.facelist[i];
    char kind = kindof(shape, f);
    EXPECT_EQ(kind, g.kinds[i]) << "face " << i;
    vec n = facenormal(shape, f);
    float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    ASSERT_GT(length, 0) << "face " << i << " has collinear first corners";
    if (kind == 'F') {
      EXPECT_TRUE(n.x == 0 && n.y == 0 && n.z < 0) << "front face " << i;
    } else if (kind == 'B') {
      EXPECT_TRUE(n.x == 0 && n.y == 0 && n.z > 0) << "back face " << i;
    } else {
      EXPECT_EQ(n.z, 0) << "side face " << i;
      // A side's back corners repeat the x and y of its front corners, so the average of the four
      // is the midpoint of its outline edge.
      float cx = 0, cy = 0;
      for (int j = 0; j < 4; j++) {
        cx += local(shape, f.indices[j]).x / 4;
        cy += local(shape, f.indices[j]).y / 4;
      }
      float sx = STEP * n.x / length, sy = STEP * n.y / length;
      // Stepping along the normal must leave the solid and stepping back must enter it. For the
      // hole of A, outwards means into the hole, which the even-odd test counts as outside.
      EXPECT_FALSE(insideoutline(shape, g, cx + sx, cy + sy))
          << "side face " << i << " points inwards";
      EXPECT_TRUE(insideoutline(shape, g, cx - sx, cy - sy))
          << "side face " << i << " not on the solid";
    }
  }
}

// Edges are stored smaller index first, so direction plays no part here; the winding test covers
// that.
TEST_P(LetterGlyph, SideFacesRunOncePerOutlineEdge) {
  const glyphcase& g = GetParam();
  std::set<std::pair<int, int>> wanted;
  for (auto [a, b] : outlineedges(g)) wanted.insert({std::min(a, b), std::max(a, b)});
  std::multiset<std::pair<int, int>> found;
  for (int i = 0; i < shape.nbfaces; i++) {
    const face& f = shape.facelist[i];
    if (kindof(shape, f) != 'S') continue;
    // Rotate to the form (a, a + h, b + h, b).
    int r = 0;
    while (r < 4 && !(f.indices[r] < h && f.indices[(r + 1) % 4] == f.indices[r] + h)) r++;
    // With h = 12, a side stored as (13, 1, 0, 12) matches at r = 2, giving a = 0 and b = 1; the
    // remaining corner must then be 13. No match leaves r at 4.
    ASSERT_LT(r, 4) << "side face " << i;
    int a = f.indices[r], b = f.indices[(r + 3) % 4];
    EXPECT_EQ(f.indices[(r + 2) % 4], b + h) << "side face " << i;
    found.insert({std::min(a, b), std::max(a, b)});
  }
  // The set shows missing or stray edges; the multiset's size then shows an edge that was given
  // two sides.
  std::set<std::pair<int, int>> distinct(found.begin(), found.end());
  EXPECT_EQ(distinct, wanted);
  EXPECT_EQ(found.size(), wanted.size());
}

// Shoelace area of a closed run of corners, in the xy plane.
float signedarea(const shape3D& s, const std::vector<int>& corners) {
  // The sum is twice the area, signed by the corner order, so callers take the absolute value. The
  // unit square taken from (0,0) through (1,0) adds 0 + 1 + 1 + 0 = 2, an area of 1.
  float twice = 0;
  for (size_t j = 0; j < corners.size(); j++) {
    vec p = local(s, corners[j]), q = local(s, corners[(j + 1) % corners.size()]);
    twice += p.x * q.y - q.x * p.y;
  }
  return twice / 2;
}

TEST_P(LetterGlyph, FrontFacesTileTheOutlineAndBackFacesMirrorThem) {
  const glyphcase& g = GetParam();
  float outline = 0;
  for (const outlineloop& l : g.loops) {
    std::vector<int> loop;
    loop.reserve(l.count);
    for (int i = 0; i < l.count; i++) loop.push_back(l.first + i);
    outline += std::fabs(signedarea(shape, loop)) * (l.hole ? -1 : 1);
  }
  std::vector<const face*> fronts, backs;
  for (int i = 0; i < shape.nbfaces; i++) {
    char kind = kindof(shape, shape.facelist[i]);
    if (kind == 'F') fronts.push_back(&shape.facelist[i]);
    if (kind == 'B') backs.push_back(&shape.facelist[i]);
  }
  float tiled = 0;
  // The absolute value is taken per face, so quads wound in opposite ways could not cancel out.
  for (const face* f : fronts) tiled += std::fabs(signedarea(shape, {f->indices, f->indices + 4}));
  EXPECT_EQ(tiled, outline);

  // Back face i is front face i on the z = 2 points, corners reversed, starting at any corner.
  ASSERT_EQ(fronts.size(), backs.size());
  for (size_t i = 0; i < fronts.size(); i++) {
    std::vector<int> reversed;
    // With h = 12, front face (0, 1, 2, 3) becomes (15, 14, 13, 12), and the back face may be any
    // of its four rotations.
    for (int j = 3; j >= 0; j--) reversed.push_back(fronts[i]->indices[j] + h);
    bool matches = false;
    for (int r = 0; r < 4; r++) {
      bool same = true;
      for (int j = 0; j < 4; j++) same = same && backs[i]->indices[j] == reversed[(r + j) % 4];
      matches = matches || same;
    }
    EXPECT_TRUE(matches) << "back face " << i;
  }
}

TEST_P(LetterGlyph, HeadOnFrontFacesAreDrawnAndBackFacesCulled) {
  int nbfront = 0, nbback = 0;
  for (int i = 0; i < shape.nbfaces; i++) {
    const face& f = shape.facelist[i];
    char kind = kindof(shape, f);
    if (kind == 'F') {
      nbfront++;
      EXPECT_GT(headonfacing(shape, i, Turns[0]), 0) << "front face " << i;
    } else if (kind == 'B') {
      nbback++;
      // Zero, a face seen edge on, counts as culled.
      EXPECT_LE(headonfacing(shape, i, Turns[0]), 0) << "back face " << i;
    }
  }
  // Without this a shape with no front or back faces would pass.
  EXPECT_GT(nbfront, 0);
  EXPECT_EQ(nbback, nbfront);
}

INSTANTIATE_TEST_SUITE_P(Glyphs, LetterGlyph, ::testing::ValuesIn(GlyphCases),
                         [](const ::testing::TestParamInfo<glyphcase>& info) {
                           // Becomes part of the test's name, so it must be unique and made of
                           // characters that are valid there.
                           return std::string(info.param.name);
                         });

class LetterCodeWithoutGlyph : public ::testing::TestWithParam<int> {};

TEST_P(LetterCodeWithoutGlyph, MarksALetterAndLeavesTheShapeEmpty) {
  shape3D shape;
  // Not the default of 1, so a reset would show.
  shape.scale = 7;
  setasletter(shape, GetParam());
  EXPECT_EQ(shape.shapetype, SHAPE_LETTER);
  EXPECT_EQ(shape.nbpoints, 0);
  EXPECT_EQ(shape.nbfaces, 0);
  EXPECT_EQ(shape.scale, 7);
  EXPECT_TRUE(hasnoarrays(shape));
}

// The gaps between the glyph codes, the values just past both ends, and the extremes of int.
INSTANTIATE_TEST_SUITE_P(Codes, LetterCodeWithoutGlyph,
                         ::testing::Values(2, 4, 6, 7, 10, 11, 0, 14, -1, 26, 1000, INT_MIN,
                                           INT_MAX));

TEST(LetterScale, TheScaleOverloadBuildsThenStoresAndThePlainOneKeepsIt) {
  shape3D scaled;
  setasletter(scaled, 9, 10);
  EXPECT_EQ(scaled.nbpoints, 16);
  EXPECT_EQ(scaled.nbfaces, 12);
  EXPECT_EQ(scaled.scale, 10);

  // Each field gets a value other than its default before the build, so one that the builder
  // resets would be noticed.
  shape3D plain;
  plain.scale = 13;
  plain.colorcode = 8;
  plain.worldorigin.setcoords(1, 2, 3);
  plain.anglex = 5;
  setasletter(plain, 12);
  EXPECT_EQ(plain.nbpoints, 12);
  EXPECT_EQ(plain.nbfaces, 10);
  EXPECT_EQ(plain.scale, 13);
  EXPECT_EQ(plain.colorcode, 8);
  EXPECT_EQ(plain.worldorigin.x, 1);
  EXPECT_EQ(plain.worldorigin.z, 3);
  EXPECT_EQ(plain.anglex, 5);
}

}  // namespace
