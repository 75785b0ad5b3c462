// Shape renderer: which faces are drawn, in which tones, and that drawing leaves the shape alone.
#include "render/displayshape.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/shape3D.h"
#include "shapes/meshbuilder.h"
#include "support/headless.h"

namespace {

// The aligned point at depth 200 that projects onto pixel (sx, sy).
meshpoint onscreen(float sx, float sy) { return {sx - 400, 300 - sy, 200}; }

// Puts the points straight into the aligned frame as given and projects them.
void setaligned(shape3D& shape, const std::vector<meshpoint>& points) {
  for (int i = 0; i < shape.nbpoints; i++)
    shape.alignedlist[i].setcoords(points[i].x, points[i].y, points[i].z);
  shape.generatescreencoords();
}

// A shape of one face running through all the points in order.
void buildface(shape3D& shape, const std::vector<meshpoint>& points, int colorcode) {
  std::vector<int> corners;
  corners.reserve(points.size());
  for (int i = 0; i < static_cast<int>(points.size()); i++) corners.push_back(i);
  buildmesh(shape, SHAPE_CUBE, points.data(), static_cast<int>(points.size()), corners.data(), 1,
            static_cast<int>(points.size()));
  shape.colorcode = colorcode;
  setaligned(shape, points);
}

struct rgb {
  int r, g, b;
};

rgb pixel32(BITMAP* bmp, int x, int y) {
  const int c = getpixel(bmp, x, y);
  return {getr32(c), getg32(c), getb32(c)};
}

void expectrgb(const rgb& expected, const rgb& actual, const char* what) {
  EXPECT_EQ(expected.r, actual.r) << what;
  EXPECT_EQ(expected.g, actual.g) << what;
  EXPECT_EQ(expected.b, actual.b) << what;
}

// The triangle and the quad of the colour tests, both facing the eye, side by side.
const std::vector<meshpoint> TRIANGLE = {onscreen(150, 200), onscreen(250, 400), onscreen(50, 400)};
const std::vector<meshpoint> QUAD = {onscreen(450, 200), onscreen(650, 200), onscreen(650, 400),
                                     onscreen(450, 400)};

struct probe {
  int x, y;
  const char* what;
};
const probe TriangleFill = {150, 330, "triangle fill"};
const probe TriangleEdges[] = {
    {200, 300, "edge 0-1"}, {150, 400, "edge 1-2"}, {100, 300, "edge 2-0"}};
const probe QuadFill = {550, 300, "quad fill"};
const probe QuadEdges[] = {
    {550, 200, "edge 0-1"}, {650, 300, "edge 1-2"}, {550, 400, "edge 2-3"}, {450, 300, "edge 3-0"}};

void drawtriangleandquad(BITMAP* bmp, int colorcode) {
  shape3D triangle, quad;
  buildface(triangle, TRIANGLE, colorcode);
  buildface(quad, QUAD, colorcode);
  displayshape(triangle, bmp);
  displayshape(quad, bmp);
}

TEST(DisplayShape, TonesAt32BitsFollowTheColourTableWithItsFallback) {
  struct row {
    int colorcode;
    rgb outline, trianglefill, quadfill;
  };
  // clang-format off
  const row Rows[] = {
      // code    outline          triangle fill    quad fill
      {   1, {255, 255,  51}, {240, 240,  31}, {240, 240,  36}},
      {   6, { 51, 204, 255}, { 36, 189, 235}, { 36, 189, 240}},
      {   7, { 51, 255,  51}, { 36, 240,  31}, { 36, 240,  36}},
      {   8, { 51,  51, 255}, { 36,  36, 235}, { 36,  36, 240}},
      {  16, {204,  51, 255}, {189,  36, 235}, {189,  36, 240}},
      { 500, {255,  51, 133}, {240,  36, 113}, {240,  36, 118}},
      {   0, {255,  51,  51}, {240,  36,  31}, {240,  36,  36}},
      {   2, {255,  51,  51}, {240,  36,  31}, {240,  36,  36}},
      {1001, {255,  51,  51}, {240,  36,  31}, {240,  36,  36}},
      {1500, {255,  51,  51}, {240,  36,  31}, {240,  36,  36}},
  };
  // clang-format on
  for (const row& r : Rows) {
    SCOPED_TRACE("colorcode " + std::to_string(r.colorcode));
    scopedbitmap canvas(32);
    drawtriangleandquad(canvas.bmp, r.colorcode);
    expectrgb(r.trianglefill, pixel32(canvas.bmp, TriangleFill.x, TriangleFill.y),
              TriangleFill.what);
    for (const probe& p : TriangleEdges)
      expectrgb(r.outline, pixel32(canvas.bmp, p.x, p.y), p.what);
    expectrgb(r.quadfill, pixel32(canvas.bmp, QuadFill.x, QuadFill.y), QuadFill.what);
    for (const probe& p : QuadEdges) expectrgb(r.outline, pixel32(canvas.bmp, p.x, p.y), p.what);
  }
}

// In 5-6-5 the fills sit (1, 3, 2) and (1, 3, 1) units below the outline, channel by channel.
TEST(DisplayShape, TonesAt16BitsStepDownInPackedUnits) {
  const int trianglestep = (1 << _rgb_r_shift_16) | (3 << _rgb_g_shift_16) | (2 << _rgb_b_shift_16);
  const int quadstep = (1 << _rgb_r_shift_16) | (3 << _rgb_g_shift_16) | (1 << _rgb_b_shift_16);
  struct row {
    int colorcode;
    rgb base;
  };
  const row Rows[] = {{8, {51, 51, 255}}, {1001, {255, 51, 51}}};
  for (const row& r : Rows) {
    SCOPED_TRACE("colorcode " + std::to_string(r.colorcode));
    scopedbitmap canvas(16);
    drawtriangleandquad(canvas.bmp, r.colorcode);
    const int outline = makecol16(r.base.r, r.base.g, r.base.b);
    for (const probe& p : TriangleEdges)
      EXPECT_EQ(outline, getpixel(canvas.bmp, p.x, p.y)) << p.what;
    for (const probe& p : QuadEdges) EXPECT_EQ(outline, getpixel(canvas.bmp, p.x, p.y)) << p.what;
    EXPECT_EQ(outline - trianglestep, getpixel(canvas.bmp, TriangleFill.x, TriangleFill.y));
    EXPECT_EQ(outline - quadstep, getpixel(canvas.bmp, QuadFill.x, QuadFill.y));
  }
}

TEST(DisplayShape, DrawsOnlyFacesBeyondTheNearLimitThatFaceTheEye) {
  struct row {
    const char* name;
    std::vector<meshpoint> points;
    bool drawn;
  };
  const std::vector<row> Rows = {
      {"clockwise on screen", {onscreen(400, 200), onscreen(500, 400), onscreen(300, 400)}, true},
      {"counter-clockwise on screen",
       {onscreen(400, 200), onscreen(300, 400), onscreen(500, 400)},
       false},
      {"one point at z 11 exactly", {{0, 0, 11}, onscreen(500, 400), onscreen(300, 400)}, true},
      {"one point at z 10.99", {{0, 0, 10.99f}, onscreen(500, 400), onscreen(300, 400)}, false},
      {"quad with its fourth point at z 10.99",
       {onscreen(300, 200), onscreen(500, 200), onscreen(500, 400), {0, 0, 10.99f}},
       false},
      // P2 = P0 + P1: the plane runs through the eye, so the triple product is exactly 0.
      {"edge-on", {{10, 20, 100}, {30, -10, 200}, {40, 10, 300}}, false},
      // The fourth point turns the outline as a whole counter-clockwise; only 0, 1, 2 count.
      {"quad starting clockwise",
       {onscreen(400, 200), onscreen(500, 400), onscreen(300, 400), onscreen(700, 300)},
       true},
      {"quad starting counter-clockwise",
       {onscreen(400, 200), onscreen(300, 400), onscreen(500, 400), onscreen(100, 300)},
       false},
      // Facing by the triple product, but behind the eye.
      {"behind the eye", {{0, -100, -200}, {100, 100, -200}, {-100, 100, -200}}, false},
  };
  for (const row& r : Rows) {
    SCOPED_TRACE(r.name);
    scopedbitmap canvas(32);
    shape3D shape;
    buildface(shape, r.points, 8);
    displayshape(shape, canvas.bmp);
    if (r.drawn)
      EXPECT_GT(litpixels(canvas.bmp), 0);
    else
      EXPECT_EQ(0, litpixels(canvas.bmp));
  }
}

TEST(DisplayShape, ShapeWithoutFacesDrawsNothing) {
  scopedbitmap canvas(32);
  shape3D shape;
  const meshpoint points[] = {onscreen(400, 200), onscreen(500, 400), onscreen(300, 400)};
  buildmesh(shape, SHAPE_CUBE, points, 3, nullptr, 0, 3);
  setaligned(shape, {points[0], points[1], points[2]});
  displayshape(shape, canvas.bmp);
  EXPECT_EQ(0, litpixels(canvas.bmp));
}

// A damaged or hand-made mesh can hold faces of fewer than three corners: they are passed over,
// and a whole face after them is still drawn.
TEST(DisplayShape, FacesOfFewerThanThreeCornersArePassedOver) {
  scopedbitmap canvas(32);
  shape3D shape;
  const meshpoint points[] = {onscreen(400, 200), onscreen(500, 400), onscreen(300, 400)};
  const int corners[3][3] = {{0, 1, 2}, {0, 1, 2}, {0, 1, 2}};
  buildmesh(shape, SHAPE_CUBE, points, 3, &corners[0][0], 3, 3);
  setaligned(shape, {points[0], points[1], points[2]});
  shape.facelist[0].nbpoints = 0;
  shape.facelist[1].nbpoints = 2;
  displayshape(shape, canvas.bmp);
  EXPECT_GT(litpixels(canvas.bmp), 0);  // the third face
  shape.facelist[2].nbpoints = 1;
  clear_bitmap(canvas.bmp);
  displayshape(shape, canvas.bmp);
  EXPECT_EQ(0, litpixels(canvas.bmp));
}

// Faces are drawn in list order: each later fill covers the earlier outline it overlaps, and
// its own outline lies over the earlier fill.
TEST(DisplayShape, LaterFacesLieOnTop) {
  scopedbitmap canvas(32);
  shape3D shape;
  const std::vector<meshpoint> points = {onscreen(300, 200), onscreen(500, 200), onscreen(500, 400),
                                         onscreen(300, 400), onscreen(350, 250), onscreen(550, 250),
                                         onscreen(550, 450), onscreen(350, 450)};
  const int faces[2][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}};
  buildmesh(shape, SHAPE_CUBE, points.data(), 8, &faces[0][0], 2, 4);
  shape.colorcode = 8;
  setaligned(shape, points);
  displayshape(shape, canvas.bmp);
  expectrgb({36, 36, 240}, pixel32(canvas.bmp, 500, 300), "first face's edge under the second");
  expectrgb({51, 51, 255}, pixel32(canvas.bmp, 350, 300), "second face's edge over the first");
}

// A face straddling the near limit is passed over without moving its points, so a face sharing
// them is still drawn, and a second pass draws the same picture.
TEST(DisplayShape, LeavesTheShapeAsItWas) {
  const std::vector<meshpoint> points = {
      onscreen(400, 200), onscreen(500, 400), onscreen(300, 400), {0, 0, 5}};
  const int faces[2][3] = {{0, 1, 3}, {0, 1, 2}};
  shape3D shape;
  buildmesh(shape, SHAPE_CUBE, points.data(), 4, &faces[0][0], 2, 3);
  shape.colorcode = 8;
  setaligned(shape, points);

  scopedbitmap first(32), second(32);
  displayshape(shape, first.bmp);
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(points[i].x, shape.alignedlist[i].x) << "point " << i;
    EXPECT_EQ(points[i].y, shape.alignedlist[i].y) << "point " << i;
    EXPECT_EQ(points[i].z, shape.alignedlist[i].z) << "point " << i;
  }
  EXPECT_GT(litpixels(first.bmp), 0);
  displayshape(shape, second.bmp);
  for (int y = 0; y < 600; y++)
    for (int x = 0; x < 800; x++) ASSERT_EQ(getpixel(first.bmp, x, y), getpixel(second.bmp, x, y));
}

}  // namespace
