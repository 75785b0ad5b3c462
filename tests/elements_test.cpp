// The element table row by row, and Tab on every scene, both ways, sized by it.
#include "molecule/elements.h"

#include <gtest/gtest.h>

#include <string>

#include "app/commands.h"
#include "app/loopstate.h"
#include "app/selection.h"
#include "molecule/catalogue.h"
#include "molecule/molecule3D.h"
#include "support/savedcamera.h"

namespace {

// The values the catalogue, the shape swap and the colour table were written from.
struct expectedelement {
  int colorcode;
  int spherescale;
  int cubesize;
  int r, g, b;
};

// clang-format off
const expectedelement Expected[NBELEMENTROWS] = {
    // code  sphere  cube    r    g    b
    {    1,     46,    67, 255, 255,  51},  // hydrogen
    {    6,    118,   172,  51, 204, 255},  // carbon
    {    7,     97,   141,  51, 255,  51},  // nitrogen
    {    8,     91,   132,  51,  51, 255},  // oxygen
    {   16,    144,   209, 204,  51, 255},  // sulfur
    {  500,     10,    15, 255,  51, 133},  // lone-pair marker
};
// clang-format on

TEST(Elements, EveryRowHoldsItsElementsValues) {
  for (int i = 0; i < NBELEMENTROWS; i++) {
    const elementrow& row = Elements[i];
    const expectedelement& e = Expected[i];
    SCOPED_TRACE(row.symbol);
    EXPECT_EQ(row.colorcode, e.colorcode);
    EXPECT_EQ(row.spherescale, e.spherescale);
    EXPECT_EQ(row.cubesize, e.cubesize);
    EXPECT_EQ(row.color.r, e.r);
    EXPECT_EQ(row.color.g, e.g);
    EXPECT_EQ(row.color.b, e.b);
    EXPECT_EQ(findelementrow(e.colorcode), &row);
  }
  for (int code : {0, 2, 1001, 1500}) EXPECT_EQ(findelementrow(code), nullptr) << code;
}

// Half the edge, as the cube's far corner stores it (integer halves, so an odd edge loses one).
float halfedge(int cubesize) {
  return static_cast<float>(cubesize / 2);  // NOLINT(bugprone-integer-division)
}

const expectedelement& expectedfor(int colorcode) {
  for (const expectedelement& e : Expected)
    if (e.colorcode == colorcode || e.colorcode + HIGHLIGHT == colorcode) return e;
  ADD_FAILURE() << "colour code " << colorcode << " has no element";
  return Expected[0];
}

// Every atom of every scene, highlighted or not, becomes a cube of its element's size, then a
// sphere of its element's scale.
TEST(Elements, TabOnEverySceneSizesEachAtomByItsElementBothWays) {
  savedcamera camera;
  for (int n = 0; n < NBCATALOGUE; n++) {
    SCOPED_TRACE(cataloguename(n));
    molecule3D molecule(n);
    loopstate state(molecule);
    executecommand(state, KEYENTER);  // the first atom carries the highlight through both swaps
    executecommand(state, KEYTAB);
    for (int i = 0; i < molecule.nbatoms; i++) {
      const shape3D& atom = molecule.atoms[i];
      const expectedelement& e = expectedfor(atom.colorcode);
      ASSERT_EQ(atom.shapetype, SHAPE_CUBE) << "atom " << i;
      EXPECT_EQ(atom.locallist[6].x, halfedge(e.cubesize)) << "atom " << i;
    }
    executecommand(state, KEYTAB);
    for (int i = 0; i < molecule.nbatoms; i++) {
      const shape3D& atom = molecule.atoms[i];
      const expectedelement& e = expectedfor(atom.colorcode);
      ASSERT_EQ(atom.shapetype, SHAPE_SPHERE) << "atom " << i;
      EXPECT_EQ(atom.scale, e.spherescale) << "atom " << i;
    }
  }
}

// The molecule scenes build their spheres at their element's scale in the first place.
TEST(Elements, MoleculeScenesBuildSpheresAtTheirElementsScale) {
  savedcamera camera;
  for (int n = 0; n < NBCATALOGUE; n++) {
    if (Catalogue[n].atoms == nullptr) continue;
    SCOPED_TRACE(cataloguename(n));
    molecule3D molecule(n);
    for (int i = 0; i < molecule.nbatoms; i++)
      EXPECT_EQ(molecule.atoms[i].scale, expectedfor(molecule.atoms[i].colorcode).spherescale);
  }
}

}  // namespace
