// Molecules the toolkit has to build or guess: SMILES in 3D, bond orders within a budget, warnings.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "chemistry/moleculereader.h"
#include "chemistry/smilesbuilder.h"
#include "fixtures.h"

namespace {

struct smilescase {
  const char* smiles;
  const char* formula;
  int nbatoms, nbdouble, nbtriple;
};

TEST(Smiles, BuiltIn3DWithHydrogens) {
  const smilescase Cases[] = {
      {"CCO", "C2H6O", 9, 0, 0},
      {"c1ccccc1", "C6H6", 12, 3, 0},
      {"C#N", "CHN", 3, 0, 1},
      {"CC(=O)[O-]", "C2H3O2-", 7, 1, 0},
  };
  for (const smilescase& c : Cases) {
    SCOPED_TRACE(c.smiles);
    chemicalmolecule molecule;
    std::string reason;
    ASSERT_TRUE(buildfromsmiles(c.smiles, molecule, reason)) << reason;
    EXPECT_EQ(molecule.title, c.smiles);
    EXPECT_EQ(molecule.formula, c.formula);
    EXPECT_EQ(int(molecule.atoms.size()), c.nbatoms);
    EXPECT_EQ(countbonds(molecule, 2), c.nbdouble);
    EXPECT_EQ(countbonds(molecule, 3), c.nbtriple);
    // Really 3D: the first two bonded atoms sit a bond length apart, not on one point.
    const chemicalatom& a = molecule.atoms[molecule.bonds[0].atom1];
    const chemicalatom& b = molecule.atoms[molecule.bonds[0].atom2];
    double length = std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
    EXPECT_GT(length, 0.9);
    EXPECT_LT(length, 1.7);
  }
}

TEST(Smiles, UnusableStringsRefused) {
  const char* const Cases[] = {"C1CC(", "Q", "CC O", ""};
  for (const char* smiles : Cases) {
    chemicalmolecule molecule;
    std::string reason;
    EXPECT_FALSE(buildfromsmiles(smiles, molecule, reason)) << smiles;
    EXPECT_FALSE(reason.empty()) << smiles;
  }
}

TEST(Smiles, FileRecordsBuiltOneByOne) {
  scratchfile file(".smi", "CCO ethanol\nC#N\n");
  moleculereader reader;
  std::vector<chemicalmolecule> molecules = readall(reader, file.path);
  EXPECT_EQ(reader.reason, "");
  ASSERT_EQ(molecules.size(), 2u);
  EXPECT_EQ(molecules[0].title, "ethanol");
  EXPECT_EQ(molecules[0].atoms.size(), 9u);
  EXPECT_EQ(countbonds(molecules[1], 3), 1);
}

// Carbons 1.4 Å apart on a cube grid, as XYZ: ring-dense, where bond-order perception would
// run for half an hour.
std::string makecarbongrid(int side) {
  std::ostringstream xyz;
  xyz << side * side * side << "\ncarbon grid\n";
  for (int i = 0; i < side; i++)
    for (int j = 0; j < side; j++)
      for (int k = 0; k < side; k++)
        xyz << "C " << 1.4 * i << " " << 1.4 * j << " " << 1.4 * k << "\n";
  return xyz.str();
}

TEST(BondOrderBudget, LargeBondlessInputKeepsSingleBonds) {
  scratchfile grid(".xyz", makecarbongrid(17));
  moleculereader reader;
  std::vector<chemicalmolecule> molecules = readall(reader, grid.path);
  ASSERT_EQ(molecules.size(), 1u);
  const chemicalmolecule& molecule = molecules[0];
  EXPECT_EQ(molecule.atoms.size(), 4913u);
  // Connected, though not along all 13,872 grid edges: the toolkit caps carbon at four bonds.
  EXPECT_GT(molecule.bonds.size(), molecule.atoms.size());
  EXPECT_EQ(countbonds(molecule, 1), int(molecule.bonds.size()));
  EXPECT_EQ(molecule.formula, "C4913");  // no hydrogens made up for the single-bonded carbons
  EXPECT_NE(reader.report.note.find("single"), std::string::npos) << reader.report.note;
}

TEST(BondOrderBudget, SmallBondlessInputGetsOrders) {
  scratchfile xyz(".xyz",
                  "3\nhydrogen cyanide\nC 1.0195 0.0090 0.0922\nN 2.1795 0.0090 0.0922\n"
                  "H -0.0455 0.0090 0.0922\n");
  moleculereader reader;
  std::vector<chemicalmolecule> molecules = readall(reader, xyz.path);
  ASSERT_EQ(molecules.size(), 1u);
  EXPECT_EQ(countbonds(molecules[0], 3), 1);
  EXPECT_EQ(molecules[0].formula, "CHN");
  EXPECT_EQ(reader.report.note, "");
}

TEST(Warnings, CountedWithTheFirstKept) {
  moleculereader reader;
  std::vector<chemicalmolecule> molecules = readall(reader, fixturepath("tip4p-water.pdb"));
  ASSERT_EQ(molecules.size(), 1u);
  EXPECT_EQ(reader.report.nbwarnings, 2);  // the two virtual sites
  EXPECT_EQ(reader.report.firstwarning, "atom 4: unknown element");
}

// Elements read from the names by the PDB rules are no news: nothing is said.
TEST(Warnings, NoneForElementsFromNames) {
  moleculereader reader;
  std::vector<chemicalmolecule> molecules = readall(reader, fixturepath("glycine-noelement.pdb"));
  ASSERT_EQ(molecules.size(), 1u);
  EXPECT_EQ(molecules[0].formula, "C2H5NO2");
  EXPECT_EQ(reader.report.nbwarnings, 0);
}

TEST(Warnings, ToolkitMessagesOfAFailedRecordAreItsOneLineReason) {
  moleculereader reader;
  readall(reader, fixturepath("truncated.sdf"));
  EXPECT_EQ(reader.report.nbwarnings, 0);  // said once, as the reason, not again as a warning
  EXPECT_EQ(reader.reason.find('\n'), std::string::npos);
  EXPECT_EQ(reader.reason.rfind("damaged: Problems reading a MDL file", 0), 0u) << reader.reason;
}

TEST(Warnings, CleanFileHasNone) {
  moleculereader reader;
  readall(reader, fixturepath("four.sdf"));
  EXPECT_EQ(reader.report.nbwarnings, 0);
  EXPECT_EQ(reader.report.firstwarning, "");
}

}  // namespace
