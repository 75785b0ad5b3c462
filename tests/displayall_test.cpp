// Molecule renderer: bond patterns, bond ends moved onto the near plane, atoms farthest first.
#include "render/displayall.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "molecule/molecule3D.h"
#include "shapes/meshbuilder.h"
#include "support/headless.h"

namespace {

// Outside the catalogue, so the molecule starts empty and init can give it hand-made atoms.
const int NOENTRY = -1;

// Puts the atom's centre straight into the aligned frame and projects it.
void placeatom(shape3D& atom, const point_3D& centre) {
  atom.alignedorigin = centre;
  atom.generatescreencoords();
}

// Two quads at depth 200, facing the eye: one on the same square of the screen for every
// atom, so the last atom drawn shows there, and a small one of the atom's own beneath it.
void givesquares(shape3D& atom, int colorcode, int marker) {
  const float left = 20 + 40 * marker;
  // clang-format off
  const meshpoint points[] = {
      {-100, 100, 200},        {100, 100, 200},        {100, -100, 200},       {-100, -100, 200},
      {left - 400, -200, 200}, {left - 370, -200, 200}, {left - 370, -230, 200}, {left - 400, -230, 200}};
  const int faces[2][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}};
  buildmesh(atom, SHAPE_CUBE, points, 8, &faces[0][0], 2, 4);
  for (int i = 0; i < 8; i++) atom.alignedlist[i].setcoords(points[i].x, points[i].y, points[i].z);
  atom.colorcode = colorcode;
}
const int SHAREDX = 400, SHAREDY = 300;
int markerx(int marker) { return 35 + 40 * marker; }
const int MARKERY = 515;

const int Colorcodes[] = {1, 6, 7, 8};

void expectsamepoint(const point_3D& expected, const point_3D& actual, const char* what) {
  EXPECT_FLOAT_EQ(expected.x, actual.x) << what;
  EXPECT_FLOAT_EQ(expected.y, actual.y) << what;
  EXPECT_FLOAT_EQ(expected.z, actual.z) << what;
}

TEST(DisplayAll, BondPatternsAreVerticallyShiftedCopies) {
  struct row {
    int linktype;
    std::vector<int> offsets;
  };
  // clang-format on
  const row Rows[] = {
      {1, {0, +1, -1}},
      {2, {-5, -4, -6, +5, +6, +4}},
      {3, {-10, -9, -11, 0, +1, -1, +10, +11, +9}},
      {0, {-10, -9, -11, 0, +1, -1, +10, +11, +9}},
      {4, {-10, -9, -11, 0, +1, -1, +10, +11, +9}},
  };
  for (int depth : {32, 16}) {
    for (const row& r : Rows) {
      SCOPED_TRACE("depth " + std::to_string(depth) + ", linktype " + std::to_string(r.linktype));
      scopedbitmap canvas(depth);
      const int grey = makecol(240, 240, 240);
      molecule3D m(NOENTRY);
      m.init(2, 1);
      placeatom(m.atoms[0], {-100, 0, 200});  // screen (300, 300)
      placeatom(m.atoms[1], {100, 0, 200});   // screen (500, 300)
      m.links[0].setlink(0, 1, r.linktype);
      displayall(m, canvas.bmp);

      for (int d = -15; d <= 15; d++) {
        const bool inpattern = std::find(r.offsets.begin(), r.offsets.end(), d) != r.offsets.end();
        EXPECT_EQ(inpattern ? grey : 0, getpixel(canvas.bmp, 400, 300 + d)) << "offset " << d;
        if (!inpattern) continue;
        EXPECT_EQ(grey, getpixel(canvas.bmp, 300, 300 + d)) << "offset " << d;
        EXPECT_EQ(grey, getpixel(canvas.bmp, 500, 300 + d)) << "offset " << d;
        EXPECT_EQ(0, getpixel(canvas.bmp, 299, 300 + d)) << "offset " << d;
        EXPECT_EQ(0, getpixel(canvas.bmp, 501, 300 + d)) << "offset " << d;
      }
      EXPECT_EQ(static_cast<int>(r.offsets.size()) * 201, litpixels(canvas.bmp));
    }
  }
}

TEST(DisplayAll, VerticalBondKeepsItsLinesInOneColumn) {
  scopedbitmap canvas(32);
  molecule3D m(NOENTRY);
  m.init(2, 1);
  placeatom(m.atoms[0], {0, 100, 200});   // screen (400, 200)
  placeatom(m.atoms[1], {0, -100, 200});  // screen (400, 400)
  m.links[0].setlink(0, 1, 3);
  displayall(m, canvas.bmp);
  for (int y = 189; y <= 411; y++) EXPECT_NE(0, getpixel(canvas.bmp, 400, y)) << "y " << y;
  EXPECT_EQ(411 - 189 + 1, litpixels(canvas.bmp));
}

TEST(DisplayAll, BondEndBehindTheNearPlaneIsMovedOntoIt) {
  struct probe {
    int x, y;
  };
  struct row {
    const char* name;
    point_3D a, b;            // aligned centres of atom1 and atom2 before drawing
    point_3D aafter, bafter;  // and after
    point_2D ascreen, bscreen;
    bool drawn;
    probe lit, dark;  // on the bond's centre line, when drawn
  };
  const float third = 4 * 200.0f / 3 + 400;  // (4, 0, 3) projected
  // clang-format off
  const row Rows[] = {
      {"both ends on the plane", {0.5f, 0, 1}, {-0.125f, 0, 1}, {0.5f, 0, 1}, {-0.125f, 0, 1},
       {500, 300}, {375, 300}, true, {440, 300}, {370, 300}},
      {"one end on the plane, one far", {0.5f, 0, 1}, {-75, 0, 600}, {0.5f, 0, 1}, {-75, 0, 600},
       {500, 300}, {375, 300}, true, {440, 300}, {505, 300}},
      {"atom1 behind, t = 0.5", {0, 0, -1}, {4, 0, 3}, {2, 0, 1}, {4, 0, 3},
       {800, 300}, {third, 300}, true, {700, 300}, {600, 300}},
      {"atom2 behind, t = 0.5", {4, 0, 3}, {0, 0, -1}, {4, 0, 3}, {2, 0, 1},
       {third, 300}, {800, 300}, true, {700, 300}, {600, 300}},
      {"atom1 behind, off the axes", {-1.5f, 2.25f, -3}, {2.5f, -1.75f, 5}, {0.5f, 0.25f, 1},
       {2.5f, -1.75f, 5}, {500, 250}, {500, 370}, true, {500, 300}, {500, 240}},
      {"both behind", {0, 0, 0.5f}, {4, 0, -3}, {0, 0, 0.5f}, {4, 0, -3},
       {400, 300}, {4 * 200.0f / -3 + 400, 300}, false, {0, 0}, {0, 0}},
  };
  // clang-format on
  for (const row& r : Rows) {
    SCOPED_TRACE(r.name);
    scopedbitmap canvas(32);
    molecule3D m(NOENTRY);
    m.init(2, 1);
    placeatom(m.atoms[0], r.a);
    placeatom(m.atoms[1], r.b);
    m.links[0].setlink(0, 1, 1);
    displayall(m, canvas.bmp);

    expectsamepoint(r.aafter, m.atoms[0].alignedorigin, "atom1 centre");
    expectsamepoint(r.bafter, m.atoms[1].alignedorigin, "atom2 centre");
    EXPECT_FLOAT_EQ(r.ascreen.x, m.atoms[0].screenorigin.x);
    EXPECT_FLOAT_EQ(r.ascreen.y, m.atoms[0].screenorigin.y);
    EXPECT_FLOAT_EQ(r.bscreen.x, m.atoms[1].screenorigin.x);
    EXPECT_FLOAT_EQ(r.bscreen.y, m.atoms[1].screenorigin.y);
    if (r.drawn) {
      EXPECT_NE(0, getpixel(canvas.bmp, r.lit.x, r.lit.y));
      EXPECT_EQ(0, getpixel(canvas.bmp, r.dark.x, r.dark.y));
    } else {
      EXPECT_EQ(0, litpixels(canvas.bmp));
    }
  }
}

// The first bond moves the atom toward its own partner; the second starts from there.
TEST(DisplayAll, MovedBondEndStaysMovedForLaterBonds) {
  scopedbitmap canvas(32);
  molecule3D m(NOENTRY);
  m.init(3, 2);
  placeatom(m.atoms[0], {0, 0, -1});
  placeatom(m.atoms[1], {4, 0, 3});
  placeatom(m.atoms[2], {-3, -1.5f, 3});  // screen (200, 400)
  m.links[0].setlink(0, 1, 1);
  m.links[1].setlink(0, 2, 1);
  displayall(m, canvas.bmp);
  expectsamepoint({2, 0, 1}, m.atoms[0].alignedorigin, "atom moved by the first bond");
  expectsamepoint({-3, -1.5f, 3}, m.atoms[2].alignedorigin, "second partner");
  EXPECT_NE(0, getpixel(canvas.bmp, 500, 350));  // halfway from (800, 300) to (200, 400)
}

TEST(DisplayAll, AtomsAreDrawnFarthestFirstAndEqualDepthsInIndexOrder) {
  struct row {
    const char* name;
    std::vector<float> depths;  // centre z of each atom
    int top;                    // the atom drawn last
  };
  const std::vector<row> Rows = {
      {"nearer second", {300, 200}, 1},
      {"nearer first", {200, 300}, 0},
      {"equal depths", {200, 200}, 1},
      {"equal nearest pair", {200, 200, 500}, 1},
      {"equal pair behind the nearest", {100, 400, 100, 250}, 2},
      {"all equal", {50, 50, 50, 50}, 3},
  };
  for (const row& r : Rows) {
    SCOPED_TRACE(r.name);
    scopedbitmap canvas(32);
    molecule3D m(NOENTRY);
    const int n = static_cast<int>(r.depths.size());
    m.init(n, 0);
    for (int i = 0; i < n; i++) {
      givesquares(m.atoms[i], Colorcodes[i], i);
      placeatom(m.atoms[i], {0, 0, r.depths[i]});
    }
    displayall(m, canvas.bmp);
    for (int i = 0; i < n; i++) {
      EXPECT_NE(0, getpixel(canvas.bmp, markerx(i), MARKERY)) << "atom " << i << " drawn";
      for (int j = 0; j < i; j++)
        EXPECT_NE(getpixel(canvas.bmp, markerx(j), MARKERY),
                  getpixel(canvas.bmp, markerx(i), MARKERY));
    }
    EXPECT_EQ(getpixel(canvas.bmp, markerx(r.top), MARKERY),
              getpixel(canvas.bmp, SHAREDX, SHAREDY));
  }
}

// Atom 0's centre lies behind the plane, nearer than atom 2's; its bond moves it to z = 1,
// farther than atom 2, which is then drawn over it.
TEST(DisplayAll, MovedBondEndIsRankedAtTheNearPlane) {
  scopedbitmap canvas(32);
  molecule3D m(NOENTRY);
  m.init(3, 1);
  const float depths[] = {-5, 300, 0};
  for (int i = 0; i < 3; i++) {
    givesquares(m.atoms[i], Colorcodes[i], i);
    placeatom(m.atoms[i], {0, 0, depths[i]});
  }
  m.links[0].setlink(0, 1, 1);
  displayall(m, canvas.bmp);
  EXPECT_FLOAT_EQ(1, m.atoms[0].alignedorigin.z);
  EXPECT_EQ(getpixel(canvas.bmp, markerx(2), MARKERY), getpixel(canvas.bmp, SHAREDX, SHAREDY));
}

TEST(DisplayAll, EmptyMoleculeDrawsNothing) {
  scopedbitmap canvas(32);
  molecule3D m(NOENTRY);
  displayall(m, canvas.bmp);
  EXPECT_EQ(0, litpixels(canvas.bmp));
}

}  // namespace
