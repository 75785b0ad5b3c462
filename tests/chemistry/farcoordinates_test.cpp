// Atoms far out past any molecule, as a damaged file writes them ("2.E94" in a coordinate
// column): bonds by distance are still found, in ranges that cannot overflow (the sanitized
// build fails on an overflowing cell number).
#include <gtest/gtest.h>

#include "chemistry/distancebonds.h"

namespace {

chemicalatom carbonat(double x, double y, double z) {
  chemicalatom atom;
  atom.atomicnumber = 6;
  atom.symbol = "C";
  atom.x = x;
  atom.y = y;
  atom.z = z;
  return atom;
}

TEST(DistanceBonds, FarAtomsStayUnbondedAndNearOnesBond) {
  chemicalmolecule molecule;
  molecule.atoms = {carbonat(0, 0, 0),          carbonat(1.5, 0, 0),      carbonat(2e94, 0, 0),
                    carbonat(-1e308, 1e308, 0), carbonat(3e9, -3e9, 3e9), carbonat(2e94, 1e6, 0)};
  connectbydistance(molecule, std::vector<bondsite>(molecule.atoms.size()));
  ASSERT_EQ(molecule.bonds.size(), 1u);
  EXPECT_EQ(molecule.bonds[0].atom1, 0);
  EXPECT_EQ(molecule.bonds[0].atom2, 1);
}

}  // namespace
