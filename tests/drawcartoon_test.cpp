// The cartoon's drawing stage on a straight trace seen side-on: ribbon widths in pixels by
// structure, the arrow head, the level of detail, depth order with an atom, and picking.
#include "render/drawcartoon.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <vector>

#include "geometry/camera.h"
#include "geometry/frame.h"
#include "molecule/colourschemes.h"
#include "molecule/elements.h"
#include "molecule/molecule3D.h"
#include "molecule/sharedscene.h"
#include "render/convexfill.h"
#include "shapes/backbonespline.h"
#include "shapes/ribbonmesh.h"
#include "support/headless.h"
#include "support/savedcamera.h"

namespace {

const float UNIT = 268.0f;  // scene units in one ångström
const float RISE = 3.8f;    // Cα to Cα
const char STRUCTURE[] = "LLLLHHHHHHLLLEEEELLL";
const int NBRESIDUES = sizeof STRUCTURE - 1;
const int HELIXRESIDUE = 6, LOOPRESIDUE = 1, STRANDRESIDUE = 14, STRANDEND = 16;

float tracex(int k) { return (k - (NBRESIDUES - 1) / 2.0f) * RISE * UNIT; }

// The screen column of a place along the trace, at the camera distance the test sets.
int columnof(float place) {
  return static_cast<int>(SCREENCENTREX + FOCALFACTOR * (place - (NBRESIDUES - 1) / 2.0f) * RISE *
                                              UNIT / ZFIXFACTOR);
}

// A trace along x, its sides along y (the screen's vertical), the atoms at its Cα and one more
// atom (a ligand) at ligandz ångström from the trace's plane, above residue HELIXRESIDUE.
class straightcartoon {
 public:
  molecule3D molecule{-1};
  cartoonmodel model;

  explicit straightcartoon(float ligandz) {
    std::vector<tracepoint> trace;
    std::vector<sharedatom> atoms;
    const elementrow& carbon = Elements[ELEMENT_C];
    for (int k = 0; k < NBRESIDUES; k++) {
      trace.push_back({{tracex(k), 0, 0}, {0, k % 2 ? -1.0f : 1.0f, 0}});
      atoms.push_back({tracex(k), 0, 0, carbon.colorcode, carbon.spherescale, carbon.cubesize});
      model.traceatoms.push_back(k);
      model.residuecolor.push_back(structurecolourindex(STRUCTURE[k]));
    }
    atoms.push_back({tracex(HELIXRESIDUE), 0, ligandz * UNIT, carbon.colorcode, carbon.spherescale,
                     carbon.cubesize});
    buildsharedscene(molecule, atoms, {});
    model.shownatoms = {NBRESIDUES};
    for (int k = 0; k < NBRESIDUES; k++) model.tracecodes.push_back(carbon.colorcode);
    model.palette.assign(Structurecolours, Structurecolours + 3);
    model.angstrom = UNIT;
    model.anchor = 0;
    const std::vector<char> structure(STRUCTURE, STRUCTURE + NBRESIDUES);
    point_3D anchorplace;
    anchorplace.setcoords(tracex(0), 0, 0);
    for (int l = 0; l < NBCARTOONLEVELS; l++) {
      ribbonmesh mesh;
      appendribbon(mesh, samplebackbone(trace, CartoonDetails[l].samples), structure,
                   CartoonDetails[l].sides, UNIT, 0);
      model.setlevel(model.levels[l], mesh, anchorplace);
    }
  }
};

// Lit pixels down a column.
int columnheight(BITMAP* bmp, int x) {
  int n = 0;
  for (int y = 0; y < bmp->h; y++) n += getpixel(bmp, x, y) != 0;
  return n;
}

// Pixels per ångström at the trace: the camera distance that gives them.
void setscale(float pixelsperangstrom) {
  resetcamera();
  ZFIXFACTOR = static_cast<int>(FOCALFACTOR * UNIT / pixelsperangstrom);
}

// Lit pixels of a column within a row of the given one: a tube a pixel thin lies on one of them.
bool litnear(BITMAP* bmp, int x, int y) {
  return getpixel(bmp, x, y - 1) != 0 || getpixel(bmp, x, y) != 0 || getpixel(bmp, x, y + 1) != 0;
}

// At each level: the helix wide and the loop thin but there, the spline through every Cα; where a
// residue has samples between its ends, the arrow head at the strand's end.
TEST(DrawCartoon, HelixWiderThanLoopAndArrowHeadAtTheStrandsEnd) {
  savedcamera camera;
  struct levelcase {
    float scale;  // pixels per ångström
    int level;
  };
  for (const levelcase c : {levelcase{8, 0}, levelcase{4, 1}, levelcase{2, 2}}) {
    const float scale = c.scale;
    SCOPED_TRACE(scale);
    setscale(scale);
    straightcartoon scene(20);  // the ligand far behind, out of the way
    scopedbitmap frame(16);
    drawcartoonframe(scene.model, scene.molecule, frame.bmp);
    EXPECT_EQ(lastcartoonlevel(), c.level);
    const int loop = columnheight(frame.bmp, columnof(LOOPRESIDUE));
    const int helix = columnheight(frame.bmp, columnof(HELIXRESIDUE));
    EXPECT_GE(loop, c.level < 2 ? 2 : 1);
    EXPECT_GT(helix, 2 * loop);
    EXPECT_NEAR(helix, 2 * 1.3f * scale, 3);
    if (CartoonDetails[c.level].samples > 1) {
      const int strand = columnheight(frame.bmp, columnof(STRANDRESIDUE));
      const int head = columnheight(frame.bmp, columnof(STRANDEND + 0.1f));
      const int tip = columnheight(frame.bmp, columnof(STRANDEND + 0.9f));
      EXPECT_GT(head, strand + 3);
      EXPECT_LT(tip, head / 2);
    }
    // The spline passes through every Cα: the row of the trace is lit at each residue (the last
    // just inside, as the chain ends on it).
    for (int k = 0; k < NBRESIDUES; k++) {
      const float place = k + 1 < NBRESIDUES ? k : k - 0.2f;
      EXPECT_TRUE(litnear(frame.bmp, columnof(place), static_cast<int>(SCREENCENTREY))) << k;
    }
  }
}

// The ligand in front of the helix hides it and is picked; behind it, the helix is drawn over
// it and the pick gives the residue's Cα. Off the ribbon nothing is picked.
TEST(DrawCartoon, DepthOrderAndPicking) {
  savedcamera camera;
  setscale(8);
  const int y = static_cast<int>(SCREENCENTREY);
  const rgbcolor helix = Structurecolours[structurecolourindex('H')];
  for (float ligandz : {-3.0f, 3.0f}) {
    SCOPED_TRACE(ligandz);
    straightcartoon scene(ligandz);
    scopedbitmap frame(16);
    drawcartoonframe(scene.model, scene.molecule, frame.bmp);
    const int x = static_cast<int>(scene.molecule.atoms[NBRESIDUES].screenorigin.x);
    const int pixel = getpixel(frame.bmp, x, y);
    const bool helixcolour =
        getr(pixel) > 2 * getg(pixel) && getb(pixel) > getg(pixel) && getr(pixel) >= helix.r / 2;
    const int picked = findcartoonat(scene.model, scene.molecule, x, y);
    if (ligandz < 0) {
      EXPECT_FALSE(helixcolour);
      EXPECT_EQ(picked, NBRESIDUES);
    } else {
      EXPECT_TRUE(helixcolour);
      EXPECT_EQ(picked, HELIXRESIDUE);
    }
    EXPECT_EQ(findcartoonat(scene.model, scene.molecule, columnof(LOOPRESIDUE), y), LOOPRESIDUE);
    // A highlighted Cα shows its residue in the highlight's red, the rest keeps its colours.
    if (ligandz > 0) {
      scene.molecule.atoms[HELIXRESIDUE].colorcode += 1000;
      drawcartoonframe(scene.model, scene.molecule, frame.bmp);
      const int red = getpixel(frame.bmp, x, y);
      EXPECT_GT(getr(red), 3 * getb(red));
      const int other = getpixel(frame.bmp, columnof(HELIXRESIDUE - 2), y);
      EXPECT_GT(getb(other), getg(other));
    }
    EXPECT_EQ(findcartoonat(scene.model, scene.molecule, 5, 5), -1);
  }
}

// The row filler paints the pixels whose centres lie inside, in either winding, and survives
// corners far outside the bitmap (a face near the eye), alike at the depth whose rows it writes
// itself and at one it leaves to the library, and within the bitmap's clip.
TEST(ConvexFill, PixelCentresInsideAreFilled) {
  struct fillcase {
    int corners[8];
    int nbcorners;
    int nblit;
  };
  // clang-format off
  const fillcase Cases[] = {
      {{10, 10, 20, 10, 20, 15, 10, 15}, 4, 50},   // a 10 x 5 box
      {{10, 15, 20, 15, 20, 10, 10, 10}, 4, 50},   // the same, wound the other way
      {{0, 0, 8, 0, 0, 8, 0, 0},         3, 36},   // a right triangle: rows of 8, 7, ..., 1
      {{-100000, -5, 100000, -5, 100000, 3, -100000, 3}, 4, 3 * 64},  // rows 0..2 of the bitmap
      {{5, 5, 9, 5, 9, 5, 5, 5},         4, 0},    // flat: no row centre inside
  };
  // clang-format on
  for (const int depth : {16, 32})
    for (const fillcase& c : Cases) {
      scopedbitmap bmp(depth, 64, 48);
      fillconvex(bmp.bmp, c.corners, c.nbcorners, makecol(255, 255, 255));
      EXPECT_EQ(litpixels(bmp.bmp), c.nblit)
          << depth << ": " << c.corners[0] << "," << c.corners[1];
    }
  for (const int depth : {16, 32}) {
    scopedbitmap bmp(depth, 64, 48);
    set_clip_rect(bmp.bmp, 12, 11, 14, 40);  // columns 12..14, rows 11..40
    const int box[] = {10, 10, 20, 10, 20, 15, 10, 15};
    fillconvex(bmp.bmp, box, 4, makecol(255, 255, 255));
    EXPECT_EQ(litpixels(bmp.bmp), 3 * 4) << depth;
  }
}

}  // namespace
