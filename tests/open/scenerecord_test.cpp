// Records to scenes: units, centre, link types, element rows, the camera fit, the file's hand
// kept on the screen, and the catalogue's benzene read back from a file drawn as the catalogue
// draws it.
#include "front/scenerecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "app/shapetoggle.h"
#include "chemistry/coordinatelimit.h"
#include "chemistry/moleculereader.h"
#include "front/sceneelements.h"
#include "geometry/camera.h"
#include "molecule/catalogue.h"
#include "molecule/elements.h"
#include "molecule/meshcache.h"
#include "render/colortable.h"
#include "render/drawframe.h"
#include "render/statusband.h"
#include "support/chemicalatoms.h"
#include "support/headless.h"

namespace {

chemicalmolecule makewater() {
  chemicalmolecule water;
  water.title = "water";
  water.atoms = {makeatom(8, 0, 0, 0), makeatom(1, 0.757, 0.586, 0), makeatom(1, -0.757, 0.586, 0)};
  water.bonds = {{0, 1, 1}, {0, 2, 1}};
  return water;
}

// A ball of carbons 1.5 Å apart, 30 Å across: a protein's size.
chemicalmolecule makeball() {
  chemicalmolecule ball;
  for (int i = -10; i <= 10; i++)
    for (int j = -10; j <= 10; j++)
      for (int k = -10; k <= 10; k++)
        if (i * i + j * j + k * k <= 100)
          ball.atoms.push_back(makeatom(6, 1.5 * i + 40, 1.5 * j - 7, 1.5 * k + 3));
  return ball;
}

TEST(SceneRecord, PositionsTurnIntoUnitsAboutTheBoxCentre) {
  chemicalmolecule m;
  m.atoms = {makeatom(6, 1, 2, 3), makeatom(6, 3, 2, 3), makeatom(1, 2, 4, 3)};
  const scenerecord r = convertmolecule(m, "two.xyz");
  EXPECT_EQ(r.name, "two.xyz");
  ASSERT_EQ(r.atoms.size(), 3u);
  const int u = static_cast<int>(UNITSPERANGSTROM);
  EXPECT_EQ(r.atoms[0].x, -u);
  EXPECT_EQ(r.atoms[1].x, u);
  EXPECT_EQ(r.atoms[0].y, -u);
  EXPECT_EQ(r.atoms[2].y, u);
  EXPECT_EQ(r.atoms[2].x, 0);
  for (const sceneatom& a : r.atoms) EXPECT_EQ(a.z, 0);
}

TEST(SceneRecord, BondOrdersBecomeLinkTypes) {
  chemicalmolecule m;
  m.atoms = {makeatom(6, 0, 0, 0), makeatom(6, 1.2, 0, 0), makeatom(6, 2.5, 0, 0),
             makeatom(8, 3.7, 0, 0)};
  m.bonds = {{0, 1, 3}, {1, 2, 1}, {2, 3, 2}};
  const scenerecord r = convertmolecule(m, "x");
  molecule3D scene(-1);
  buildscene(r, scene);
  ASSERT_EQ(scene.nblinks, 3);
  const int types[] = {3, 1, 2};
  for (int i = 0; i < 3; i++) {
    EXPECT_EQ(scene.links[i].atom1, m.bonds[i].atom1);
    EXPECT_EQ(scene.links[i].atom2, m.bonds[i].atom2);
    EXPECT_EQ(scene.links[i].linktype, types[i]);
  }
}

struct elementcase {
  int atomicnumber;
  int spherescale, cubesize;
  rgbcolor color;
};

// clang-format off
const elementcase ElementCases[] = {
    // Z   sphere  cube   colour: the catalogue's five, then radius against carbon's 0.76 Å
    { 1,     46,    67,  {255, 255,  51}},
    { 6,    118,   172,  { 51, 204, 255}},
    { 7,     97,   141,  { 51, 255,  51}},
    { 8,     91,   132,  { 51,  51, 255}},
    {16,    144,   209,  {204,  51, 255}},
    {26,    205,   299,  {224, 102,  51}},  // iron, 1.32 Å
    {17,    158,   231,  { 31, 240,  31}},  // chlorine, 1.02 Å
    { 0,     40,    58,  {128, 128, 128}},  // unknown: small and grey
};
// clang-format on

// The shared mesh an atom of a file's scene shows, placed and turned as the renderer places it.
shape3D& placedmesh(molecule3D& scene, int i) {
  shape3D& atom = scene.atoms[i];
  shape3D& mesh = scene.sharedmeshes->meshof(atom, i).shape;
  mesh.worldorigin = atom.worldorigin;
  mesh.anglex = atom.anglex;
  mesh.angley = atom.angley;
  mesh.anglez = atom.anglez;
  mesh.generateallcoords();
  return mesh;
}

TEST(SceneRecord, ElementsKeepTheCatalogueSizesAndScaleTheRestByRadius) {
  for (const elementcase& c : ElementCases) {
    SCOPED_TRACE(c.atomicnumber);
    chemicalmolecule m;
    m.atoms = {makeatom(c.atomicnumber, 0, 0, 0)};
    molecule3D scene(-1);
    buildscene(convertmolecule(m, "x"), scene);
    ASSERT_EQ(scene.nbatoms, 1);
    ASSERT_NE(scene.sharedmeshes, nullptr);
    shape3D& atom = scene.atoms[0];
    EXPECT_EQ(atom.colorcode, c.atomicnumber);
    EXPECT_EQ(atom.shapetype, SHAPE_SPHERE);
    EXPECT_EQ(placedmesh(scene, 0).scale, c.spherescale);
    const rgbcolor shown = lookupcolor(atom.colorcode);
    EXPECT_EQ(shown.r, c.color.r);
    EXPECT_EQ(shown.g, c.color.g);
    EXPECT_EQ(shown.b, c.color.b);
    // Tab both ways, and the highlight still red.
    toggleshapes(scene);
    EXPECT_EQ(atom.shapetype, SHAPE_CUBE);
    const shape3D& cube = placedmesh(scene, 0);
    ASSERT_GT(cube.nbpoints, 0);
    EXPECT_EQ(cube.locallist[6].x, c.cubesize / 2);  // the cube's far corner, its size built in
    toggleshapes(scene);
    EXPECT_EQ(atom.shapetype, SHAPE_SPHERE);
    EXPECT_EQ(placedmesh(scene, 0).scale, c.spherescale);
    EXPECT_EQ(lookupcolor(c.atomicnumber + 1000).r, 255);
    EXPECT_EQ(lookupcolor(c.atomicnumber + 1000).g, 51);
  }
  // The catalogue's own rows were reused, not added again.
  for (int z : {1, 6, 7, 8, 16}) {
    const elementrow* row = findelementrow(z);
    EXPECT_GE(row, &Elements[0]);
    EXPECT_LT(row, &Elements[NBELEMENTROWS]);
  }
  EXPECT_EQ(&findsceneelement(26), &findsceneelement(26));
}

// A rod of carbons 1.5 Å apart, 45 Å long, on a slant: elongated as a fibre is.
chemicalmolecule makerod() {
  chemicalmolecule rod;
  for (int i = 0; i <= 30; i++) rod.atoms.push_back(makeatom(6, 1.2 * i, 0.6 * i, -0.6 * i));
  return rod;
}

// Every point of every atom on the screen, above the status band, for turns on all axes; the
// tallest the molecule is drawn, a share of the height, between the two.
void expectfits(const chemicalmolecule& m, float spanatleast, float spanatmost) {
  molecule3D scene(-1);
  resetcamera();
  buildscene(convertmolecule(m, "x"), scene);
  float widest = 0;
  for (int turn = 0; turn < 12; turn++) {
    scene.rotateall(0.7f, 1.1f, 0.3f);
    scene.generateall();
    float top = 1e9f, bottom = -1e9f;
    for (int i = 0; i < scene.nbatoms; i++) {
      const shape3D& mesh = placedmesh(scene, i);
      for (int p = 0; p < mesh.nbpoints; p++) {
        const point_2D& s = mesh.screenlist[p];
        ASSERT_GE(s.x, 0);
        ASSERT_LT(s.x, FRAMEWIDTH);
        ASSERT_GE(s.y, 0);
        ASSERT_LT(s.y, FRAMEHEIGHT - STATUSBANDHEIGHT);
        top = std::min(top, s.y);
        bottom = std::max(bottom, s.y);
      }
    }
    widest = std::max(widest, bottom - top);
  }
  // Fitting is not shrinking to a dot: the molecule fills a good part of the height.
  EXPECT_GT(widest, spanatleast * FRAMEHEIGHT);
  EXPECT_LT(widest, spanatmost * FRAMEHEIGHT);
}

TEST(SceneRecord, CameraFitsWaterAProteinSizedBallAndARodHoweverTurned) {
  expectfits(makewater(), 0.6f, 0.9f);
  chemicalmolecule ball = makeball();
  ASSERT_GT(ball.atoms.size(), 4000u);
  expectfits(ball, 0.75f, 0.85f);  // a ball is as tall every way: four fifths
  expectfits(makerod(), 0.6f, 1.0f);
  // Tab's cubes reach farther than spheres: they fit too.
  chemicalmolecule water = makewater();
  molecule3D scene(-1);
  buildscene(convertmolecule(water, "x"), scene);
  toggleshapes(scene);
  scene.rotateall(0.5f, 0.5f, 0.5f);
  scene.generateall();
  for (int i = 0; i < scene.nbatoms; i++)
    for (int p = 0; p < scene.atoms[i].nbpoints; p++) {
      EXPECT_GE(scene.atoms[i].screenlist[p].y, 0);
      EXPECT_LT(scene.atoms[i].screenlist[p].y, FRAMEHEIGHT);
    }
}

TEST(SceneRecord, CatalogueBenzeneFromAFileIsDrawnAsTheCatalogueDrawsIt) {
  moleculereader reader;
  ASSERT_TRUE(reader.open(std::string(FIXTURES) + "/catalogue-benzene.sdf")) << reader.reason;
  chemicalmolecule read;
  ASSERT_EQ(reader.readnext(read), READ_MOLECULE) << reader.reason;
  const scenerecord record = convertmolecule(read, "catalogue-benzene.sdf");
  EXPECT_EQ(record.name, "benzene");

  const catalogueentry& benzene = Catalogue[3];
  ASSERT_EQ(static_cast<int>(record.atoms.size()), benzene.nbatoms);
  for (int i = 0; i < benzene.nbatoms; i++) {
    EXPECT_EQ(record.atoms[i].colorcode, Elements[benzene.atoms[i].kind].colorcode) << i;
    EXPECT_EQ(record.atoms[i].x, benzene.atoms[i].x) << i;
    EXPECT_EQ(record.atoms[i].y, benzene.atoms[i].y) << i;
    EXPECT_EQ(record.atoms[i].z, benzene.atoms[i].z) << i;
  }
  ASSERT_EQ(static_cast<int>(record.bonds.size()), benzene.nblinks);
  for (int i = 0; i < benzene.nblinks; i++) {
    EXPECT_EQ(record.bonds[i].atom1, benzene.links[i].atom1) << i;
    EXPECT_EQ(record.bonds[i].atom2, benzene.links[i].atom2) << i;
    EXPECT_EQ(record.bonds[i].linktype, benzene.links[i].linktype) << i;
  }

  // Up to the camera's distance, the same pixels; at the fitted distance, a smaller picture
  // of the same colours.
  scopedbitmap fromfile(16), fromcatalogue(16);
  molecule3D scene(-1);
  resetcamera();
  buildscene(record, scene);
  const int fitted = ZFIXFACTOR;
  EXPECT_GT(fitted, 2700);  // the ring, 5 Å across with its hydrogens, fills four fifths of the
  EXPECT_LT(fitted, 3300);  // height through molspin-open's lens about 3,000 units away
  ZFIXFACTOR = benzene.zfixfactor;
  drawframe(scene, fromfile.bmp);
  molecule3D catalogue(3);
  drawframe(catalogue, fromcatalogue.bmp);
  int differing = 0;
  for (int y = 0; y < FRAMEHEIGHT; y++)
    for (int x = 0; x < FRAMEWIDTH; x++)
      if (getpixel(fromfile.bmp, x, y) != getpixel(fromcatalogue.bmp, x, y)) differing++;
  EXPECT_EQ(differing, 0);
  EXPECT_GT(litpixels(fromfile.bmp), 10000);
}

chemicalmolecule readfirst(const std::string& name) {
  moleculereader reader;
  chemicalmolecule read;
  EXPECT_TRUE(reader.open(std::string(FIXTURES) + "/" + name)) << reader.reason;
  EXPECT_EQ(reader.readnext(read), READ_MOLECULE) << reader.reason;
  return read;
}

// Where a right-handed viewer sees an atom: on the file's +z axis at the fitted distance, looking
// down -z, with x to the right and y up; nearer atoms have the larger file z.
point_2D projectrighthanded(const chemicalatom& atom, const double centre[3], int distance) {
  const double x = (atom.x - centre[0]) * UNITSPERANGSTROM;
  const double y = (atom.y - centre[1]) * UNITSPERANGSTROM;
  const double depth = distance - (atom.z - centre[2]) * UNITSPERANGSTROM;
  point_2D screen;
  screen.x = static_cast<float>(FRAMEWIDTH / 2.0 + FOCALFACTOR * x / depth);
  screen.y = static_cast<float>(FRAMEHEIGHT / 2.0 - FOCALFACTOR * y / depth);
  return screen;
}

// The picture of each file's molecule, unturned, has every atom where the right-handed
// projection puts it, and the same atoms in front.
TEST(SceneRecord, ThePictureKeepsTheFilesHand) {
  for (const char* name : {"tetrahedron.xyz", "l-alanine.xyz"}) {
    SCOPED_TRACE(name);
    const chemicalmolecule read = readfirst(name);
    ASSERT_GE(read.atoms.size(), 4u);
    double centre[3];
    for (int axis = 0; axis < 3; axis++) {
      auto coordinate = [axis](const chemicalatom& a) {
        return axis == 0 ? a.x : axis == 1 ? a.y : a.z;
      };
      double low = HUGE_VAL, high = -HUGE_VAL;
      for (const chemicalatom& a : read.atoms) {
        low = std::min(low, coordinate(a));
        high = std::max(high, coordinate(a));
      }
      centre[axis] = (low + high) / 2;
    }
    molecule3D scene(-1);
    resetcamera();
    buildscene(convertmolecule(read, name), scene);
    scene.generateall();
    const int n = scene.nbatoms;
    for (int i = 0; i < n; i++) {
      const point_2D expected = projectrighthanded(read.atoms[i], centre, ZFIXFACTOR);
      EXPECT_NEAR(scene.atoms[i].screenorigin.x, expected.x, 1.0) << "atom " << i;
      EXPECT_NEAR(scene.atoms[i].screenorigin.y, expected.y, 1.0) << "atom " << i;
    }
    std::vector<int> byscene(n), byfile(n);
    std::iota(byscene.begin(), byscene.end(), 0);
    std::iota(byfile.begin(), byfile.end(), 0);
    std::stable_sort(byscene.begin(), byscene.end(), [&](int a, int b) {
      return scene.atoms[a].alignedorigin.z < scene.atoms[b].alignedorigin.z;
    });
    std::stable_sort(byfile.begin(), byfile.end(),
                     [&](int a, int b) { return read.atoms[a].z > read.atoms[b].z; });
    EXPECT_EQ(byscene, byfile);  // nearest first
  }
}

// The tetrahedron drawn: N right of C, O above it, and S, toward the viewer, over C and larger.
TEST(SceneRecord, TheTetrahedronsSulfurIsDrawnInFrontOfItsCarbon) {
  molecule3D scene(-1);
  resetcamera();
  buildscene(convertmolecule(readfirst("tetrahedron.xyz"), "tetrahedron.xyz"), scene);
  scopedbitmap picture(16);
  drawframe(scene, picture.bmp);
  const point_2D c = scene.atoms[0].screenorigin, n = scene.atoms[1].screenorigin;
  const point_2D o = scene.atoms[2].screenorigin, s = scene.atoms[3].screenorigin;
  EXPECT_GT(n.x, c.x + 100);
  EXPECT_LT(o.y, c.y - 100);
  const int pixel = getpixel(picture.bmp, static_cast<int>(s.x), static_cast<int>(s.y));
  EXPECT_GT(getr16(pixel), getg16(pixel));  // sulfur's purple, not carbon's light blue
  EXPECT_LT(scene.atoms[3].alignedorigin.z, scene.atoms[0].alignedorigin.z);
}

// Whatever a record holds, its units stay ints: positions are held to the reader's bound (NaN at
// the centre), so opposite extremes, their centre and the camera all fit.
TEST(SceneRecord, ExtremePositionsStayWithinTheBound) {
  const double Extremes[] = {3e9, -3e9, 1e308, -1e308, HUGE_VAL, -HUGE_VAL, std::nan("")};
  const int bound = static_cast<int>(COORDINATELIMIT * UNITSPERANGSTROM);
  for (double far : Extremes) {
    SCOPED_TRACE(far);
    chemicalmolecule m;
    m.atoms = {makeatom(6, far, -far, 0), makeatom(8, -1e308, 1e308, far), makeatom(1, 0, 0, 0)};
    const scenerecord r = convertmolecule(m, "far.xyz");
    for (const sceneatom& a : r.atoms)
      for (int c : {a.x, a.y, a.z}) EXPECT_LE(std::abs(c), 2 * bound);
    EXPECT_GT(r.zfixfactor, 0);
  }
  EXPECT_EQ(fitcamera({{1e30f, 0, 0, 0}}), std::numeric_limits<int>::max());
}

}  // namespace
