// Picking the atom under a pixel: the front-most wins, empty space finds none, and what is found
// is what the frame shows there, for atoms with meshes of their own and from shared meshes.
#include "render/atompick.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/camera.h"
#include "molecule/elements.h"
#include "molecule/sharedscene.h"
#include "render/colortable.h"
#include "render/displayshared.h"
#include "render/drawframe.h"
#include "shapes/pseudosphere.h"
#include "support/headless.h"
#include "support/placedatoms.h"
#include "support/savedcamera.h"

namespace {

const int NOENTRY = -1;
const int DISTANCE = 800;  // the camera's, for every case

// As the catalogue builds atoms (a mesh each) or as molecule-open does (shared meshes).
void build(molecule3D& m, const std::vector<placedatom>& atoms, bool shared) {
  if (shared) {
    buildplacedshared(m, atoms);
    return;
  }
  m.init(static_cast<int>(atoms.size()), 0);
  for (size_t i = 0; i < atoms.size(); i++) {
    setaspseudosphere(m.atoms[i], findelementrow(atoms[i].colorcode)->spherescale);
    m.atoms[i].setoriginworldcoords(atoms[i].x, atoms[i].y, atoms[i].z);
    m.atoms[i].colorcode = atoms[i].colorcode;
  }
}

struct pickcase {
  const char* what;
  std::vector<placedatom> atoms;  // carbon 6 is about 50 pixels across at the distance
  int x, y;
  int expected;
};

const pickcase PickCases[] = {
    {"the nearer of two in line", {{6, 0, 0, 0}, {1, 0, 0, -300}}, 400, 300, 1},
    {"the nearer first in the list", {{1, 0, 0, -300}, {6, 0, 0, 0}}, 400, 300, 0},
    {"the farther where only it shows", {{6, 0, 0, 0}, {1, 0, 0, -300}}, 420, 300, 0},
    {"equal depths: the later, drawn last", {{6, 0, 0, 0}, {8, 0, 0, 0}}, 400, 300, 1},
    {"empty space", {{6, 0, 0, 0}, {1, 0, 0, -300}}, 100, 100, -1},
    {"beside an atom", {{6, -600, 0, 0}}, 400, 300, -1},
    {"behind the eye", {{6, 0, 0, -2500}}, 400, 300, -1},
};

class AtomPick : public ::testing::TestWithParam<bool> {
 protected:
  savedcamera camera;
  scopedbitmap frame{16};
};

TEST_P(AtomPick, FrontMostOutlineHoldingThePointWins) {
  for (const pickcase& c : PickCases) {
    SCOPED_TRACE(c.what);
    molecule3D m(NOENTRY);
    build(m, c.atoms, GetParam());
    resetcamera();
    ZFIXFACTOR = DISTANCE;
    drawframe(m, frame.bmp);
    EXPECT_EQ(findatomat(m, c.x, c.y), c.expected);
  }
}

// Over a cluster of overlapping atoms of three colours, each lit pixel shows the colour of the
// atom found there, and a black pixel finds none; only a few pixels on an outline, drawn by
// lines that step about half a pixel off the face's edge, may differ.
TEST_P(AtomPick, WhatIsFoundIsWhatTheFrameShows) {
  molecule3D m(NOENTRY);
  build(m, {{6, -150, 40, 0}, {8, 0, 0, -200}, {1, 120, -60, -350}, {6, 60, 90, 100}}, GetParam());
  resetcamera();
  ZFIXFACTOR = DISTANCE;
  drawframe(m, frame.bmp);
  int nblit = 0, nbdiffering = 0;
  for (int y = 200; y < 400; y++)
    for (int x = 250; x < 550; x++) {
      const int pixel = getpixel(frame.bmp, x, y);
      const int found = findatomat(m, x, y);
      if (pixel != 0) nblit++;
      bool agrees = (pixel == 0) == (found < 0);
      if (agrees && found >= 0) {
        const int outline = basecolor(m.atoms[found].colorcode);
        agrees = pixel == outline || pixel == outline - makecol(15, 15, 20) ||
                 pixel == outline - makecol(15, 15, 15);
      }
      if (!agrees) nbdiffering++;
    }
  EXPECT_GT(nblit, 3000);
  EXPECT_LT(nbdiffering, nblit / 200) << "of " << nblit << " lit pixels";
}

INSTANTIATE_TEST_SUITE_P(MeshOfItsOwnOrShared, AtomPick, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Shared" : "OwnMesh");
                         });

// A far atom of a shared scene is drawn as a disc a few pixels across; it is found on it.
TEST(AtomPickShared, FarAtomDrawnAsADiscIsFoundOnIt) {
  savedcamera camera;
  scopedbitmap frame(16);
  molecule3D m(NOENTRY);
  build(m, {{6, 0, 0, 0}, {6, 3000, 0, 0}}, true);
  resetcamera();
  ZFIXFACTOR = 8000;
  drawframe(m, frame.bmp);
  ASSERT_EQ(lastatomlooks()[1], LOOKDISC);
  const int x = static_cast<int>(m.atoms[1].screenorigin.x);
  const int y = static_cast<int>(m.atoms[1].screenorigin.y);
  EXPECT_EQ(findatomat(m, x, y), 1);
  EXPECT_EQ(findatomat(m, x + 6, y), -1);
}

// Middling atoms of a shared scene are drawn with their coarse balls, whose outlines lie well
// inside the full balls' near the middle of their sides: each is found where it is drawn, and
// not on the black pixels around it.
TEST(AtomPickShared, MiddlingAtomsDrawnCoarselyAreFoundAsDrawn) {
  savedcamera camera;
  scopedbitmap frame(16);
  molecule3D m(NOENTRY);
  build(m, {{6, -900, 0, 0}, {6, -300, 0, 0}, {6, 300, 0, 0}, {6, 900, 0, 0}}, true);
  resetcamera();
  ZFIXFACTOR = 3500;                     // the carbons about 6.2 pixels from centre to rim
  for (int i = 0; i < m.nbatoms; i++) {  // the molecule turned about x and z, in 256ths
    m.atoms[i].anglex = 20.0f;
    m.atoms[i].angley = 0.0f;  // the row stays level with the screen
    m.atoms[i].anglez = 7.0f;
  }
  drawframe(m, frame.bmp);
  int nblit = 0, nbdiffering = 0;
  for (int i = 0; i < m.nbatoms; i++) ASSERT_EQ(lastatomlooks()[i], LOOKCOARSE) << "atom " << i;
  for (int y = 0; y < 600; y++)
    for (int x = 0; x < 800; x++) {
      const int pixel = getpixel(frame.bmp, x, y);
      const int found = findatomat(m, x, y);
      nblit += pixel != 0;
      if ((pixel != 0) != (found >= 0)) nbdiffering++;
    }
  EXPECT_GT(nblit, 300);
  EXPECT_LE(nbdiffering, 16) << "of " << nblit << " lit pixels";
}

}  // namespace
