// The molecule record's lifecycle and its whole-molecule operations.
#include <gtest/gtest.h>

#include "geometry/camera.h"
#include "molecule/molecule3D.h"
#include "shapes/cube.h"
#include "shapes/pseudosphere.h"
#include "support/savedcamera.h"

namespace {

// A molecule outside the catalogue starts empty; init then makes it by hand.
TEST(Molecule, NumberOutsideTheCatalogueLeavesAnEmptyRecord) {
  molecule3D m(-1);
  EXPECT_EQ(m.number, -1);
  EXPECT_EQ(m.nbatoms, 0);
  EXPECT_EQ(m.nblinks, 0);
  EXPECT_EQ(m.atoms, nullptr);
  EXPECT_EQ(m.links, nullptr);
}

TEST(Molecule, InitMakesEmptyShapesAndZeroLinksMakesAnArray) {
  molecule3D m(-1);
  m.init(3, 0);
  EXPECT_EQ(m.nbatoms, 3);
  EXPECT_EQ(m.nblinks, 0);
  ASSERT_NE(m.atoms, nullptr);
  EXPECT_NE(m.links, nullptr);
  for (int i = 0; i < 3; i++) {
    EXPECT_EQ(m.atoms[i].nbpoints, 0);
    EXPECT_EQ(m.atoms[i].scale, 1);
  }
}

TEST(Molecule, DestroyPairThenDestructorFreesEachMeshOnce) {
  auto* m = new molecule3D(-1);
  m->init(2, 1);
  setaspseudosphere(m->atoms[0], 118);
  m->atoms[0].colorcode = 6;
  m->atoms[0].setoriginworldcoords(5, 6, 7);
  setascube(m->atoms[1], 67);
  m->links[0].setlink(0, 1, 2);

  m->destroyatoms();  // stripped: atoms keep position, type and colour, lose meshes
  EXPECT_EQ(m->nbatoms, 2);
  EXPECT_EQ(m->atoms[0].facelist, nullptr);
  EXPECT_EQ(m->atoms[0].scale, 1);
  EXPECT_EQ(m->atoms[0].shapetype, SHAPE_SPHERE);
  EXPECT_EQ(m->atoms[0].colorcode, 6);
  EXPECT_EQ(m->atoms[0].worldorigin.z, 7.0f);

  m->destroymolecule();
  EXPECT_EQ(m->atoms, nullptr);
  EXPECT_EQ(m->links, nullptr);
  EXPECT_EQ(m->nbatoms, 0);
  EXPECT_EQ(m->nblinks, 0);
  EXPECT_EQ(m->number, 0);
  m->destroymolecule();  // again: harmless
  delete m;              // the destructor finds nothing left; the sanitizers check the rest
}

TEST(Molecule, OperationsOnAnEmptyMoleculeDoNothing) {
  molecule3D m(-1);
  m.generateall();
  m.rotateall(0.1f, 0.1f, 0.1f);
  m.translateall(1, 2, 3);
  EXPECT_EQ(m.nbatoms, 0);
}

TEST(Molecule, RotateAndTranslateActOnEveryAtom) {
  molecule3D m(-1);
  m.init(2, 0);
  m.atoms[1].setoriginworldcoords(10, 20, 30);
  m.rotateall(0.1f, -0.1f, 0);
  m.translateall(-10, 0, 50);
  for (int i = 0; i < 2; i++) {
    EXPECT_EQ(m.atoms[i].anglex, 4.5f);
    EXPECT_EQ(m.atoms[i].angley, -4.5f);
    EXPECT_EQ(m.atoms[i].anglez, 0.0f);
  }
  EXPECT_EQ(m.atoms[0].worldorigin.x, -10.0f);
  EXPECT_EQ(m.atoms[1].worldorigin.x, 0.0f);
  EXPECT_EQ(m.atoms[1].worldorigin.z, 80.0f);
}

// The translation is applied before the rotation, so after a half turn about y the same move
// goes the other way on the screen.
TEST(Molecule, TranslationMovesAlongTheTurnedAxis) {
  savedcamera camera;
  ZFIXFACTOR = 600;
  molecule3D m(-1);
  m.init(1, 0);
  m.atoms[0].angley = 128;
  m.translateall(10, 0, 0);
  m.generateall();
  EXPECT_NEAR(m.atoms[0].alignedorigin.x, -10.0f, 1e-4);
}

}  // namespace
