// PDB and mmCIF read as the files mean them: every conformer site, the file's bonds, old columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "chemistry/moleculereader.h"
#include "fixtures.h"

namespace {

struct pdbcase {
  const char* file;
  const char* formula;
  int nbatoms, nbsingle, nbdouble;
};

// clang-format off
const pdbcase Pdbcases[] = {
    // Sixty carbons all named C in one residue; CONECT lists the 6-6 bonds twice.
    {"fullerene60.pdb",          "C60",          60, 60, 30},
    // Blank altlocs, then per residue its first one: SER keeps A, the ligand B, waters B and C,
    // and both waters numbered 104.
    {"altloc-conformers.pdb",    "C5NO8",        14, 7, 0},
    // CONECT (PDB) or struct_conn (mmCIF) gives Zn its four S, one 2.8 Å away; Mg none.
    {"zinc-site.pdb",            "C4H2Mg2OS4Zn", 14, 10, 0},
    {"zinc-site.cif",            "C4H2Mg2OS4Zn", 14, 10, 0},
    // Identification text in columns 73-80; Fe and N of a heme alone, bonded by nothing.
    {"oldcolumns.pdb",           "C2H5FeN2O2",   12, 9, 0},
    // "HG1", "CD", "CE", "OG", "SD" left in column 13, no element columns.
    {"peptide-shiftednames.pdb", "C23H42N6O8S",  80, 80, 0},
    // Two TIP4P waters: their MW sites are drawn unknown and bonded to nothing.
    {"tip4p-water.pdb",          "H4O2X2",       8, 4, 0},
    // An old converter's names in mixed case from column 13: "Pt" is platinum, not phosphorus.
    {"platinum-cluster.pdb",     "OPt4",         5, 8, 0},
};
// clang-format on

void expectcounts(const pdbcase& c) {
  moleculereader reader;
  std::vector<chemicalmolecule> molecules = readall(reader, fixturepath(c.file));
  EXPECT_EQ(reader.reason, "");
  ASSERT_EQ(molecules.size(), 1u);
  const chemicalmolecule& molecule = molecules[0];
  EXPECT_EQ(molecule.formula, c.formula);
  EXPECT_EQ(int(molecule.atoms.size()), c.nbatoms);
  EXPECT_EQ(countbonds(molecule, 1), c.nbsingle);
  EXPECT_EQ(countbonds(molecule, 2), c.nbdouble);
  EXPECT_EQ(int(molecule.bonds.size()), c.nbsingle + c.nbdouble);
}

TEST(PdbReading, CountsOfEachFixture) {
  for (const pdbcase& c : Pdbcases) {
    SCOPED_TRACE(c.file);
    expectcounts(c);
  }
}

chemicalmolecule readfirst(const std::string& path) {
  moleculereader reader;
  std::vector<chemicalmolecule> molecules = readall(reader, path);
  EXPECT_EQ(reader.reason, "") << path;
  return molecules.empty() ? chemicalmolecule() : molecules[0];
}

std::vector<int> findserials(const chemicalmolecule& molecule) {
  std::vector<int> serials;
  for (const chemicalatom& atom : molecule.atoms) serials.push_back(atom.serial);
  return serials;
}

// The serials of the bonded atoms, lower first, so tests name bonds as the file does.
std::set<std::pair<int, int>> findbondedserials(const chemicalmolecule& molecule) {
  std::set<std::pair<int, int>> bonded;
  for (const chemicalbond& bond : molecule.bonds)
    bonded.insert(
        std::minmax(molecule.atoms[bond.atom1].serial, molecule.atoms[bond.atom2].serial));
  return bonded;
}

int countbondsof(const chemicalmolecule& molecule, int serial) {
  int nb = 0;
  for (const auto& [a, b] : findbondedserials(molecule)) nb += (a == serial) + (b == serial);
  return nb;
}

// OG B (7) and the second conformer of water 103 (14) go; the ligand at B only stays, but its
// C1 (8), 1.4 Å from OG A (6), is not bonded to it: A and B are never drawn together.
TEST(PdbReading, FirstConformerOfEachResidue) {
  chemicalmolecule molecule = readfirst(fixturepath("altloc-conformers.pdb"));
  EXPECT_EQ(findserials(molecule),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 15, 16}));
  std::set<std::pair<int, int>> bonded = findbondedserials(molecule);
  EXPECT_EQ(bonded.count({5, 6}), 1u);
  EXPECT_EQ(bonded.count({6, 8}), 0u);
  EXPECT_EQ(bonded.count({8, 9}), 1u);
}

TEST(PdbReading, MetalBondsOnlyAsTheFileSays) {
  for (const char* file : {"zinc-site.pdb", "zinc-site.cif"}) {
    SCOPED_TRACE(file);
    chemicalmolecule molecule = readfirst(fixturepath(file));
    std::set<std::pair<int, int>> bonded = findbondedserials(molecule);
    for (int sulfur : {2, 4, 6, 8}) EXPECT_EQ(bonded.count({sulfur, 9}), 1u) << sulfur;
    EXPECT_EQ(countbondsof(molecule, 9), 4);
    EXPECT_EQ(countbondsof(molecule, 10), 0);  // Mg 3.1 Å from Mg and 2.2 Å from a water O
    EXPECT_EQ(countbondsof(molecule, 11), 0);
  }
}

TEST(PdbReading, OldColumnsIgnored) {
  moleculereader reader;
  std::vector<chemicalmolecule> molecules = readall(reader, fixturepath("oldcolumns.pdb"));
  ASSERT_EQ(molecules.size(), 1u);
  EXPECT_EQ(molecules[0].charge, 0);  // " 2" to " 9" in columns 79-80 are no charges
  EXPECT_EQ(molecules[0].atoms[10].symbol, "Fe");
  EXPECT_EQ(molecules[0].atoms[11].symbol, "N");
  EXPECT_EQ(reader.report.nbwarnings, 0);
}

TEST(PdbReading, ShiftedNamesAreNoRareElements) {
  moleculereader reader;
  std::vector<chemicalmolecule> molecules =
      readall(reader, fixturepath("peptide-shiftednames.pdb"));
  ASSERT_EQ(molecules.size(), 1u);
  for (const chemicalatom& atom : molecules[0].atoms)
    EXPECT_TRUE(atom.symbol == "C" || atom.symbol == "H" || atom.symbol == "N" ||
                atom.symbol == "O" || atom.symbol == "S")
        << atom.serial << " " << atom.symbol;
  EXPECT_EQ(reader.report.nbwarnings, 0);
}

TEST(PdbReading, VirtualSitesUnknownAndUnbonded) {
  moleculereader reader;
  std::vector<chemicalmolecule> molecules = readall(reader, fixturepath("tip4p-water.pdb"));
  ASSERT_EQ(molecules.size(), 1u);
  for (int serial : {4, 8}) {
    EXPECT_EQ(molecules[0].atoms[serial - 1].atomicnumber, 0);
    EXPECT_EQ(countbondsof(molecules[0], serial), 0);
  }
  EXPECT_EQ(reader.report.nbwarnings, 2);
  EXPECT_EQ(reader.report.firstwarning, "atom 4: unknown element");
}

std::string makeatom(int serial, const char* name, const char* residue, int number, double x,
                     double y, const char* element) {
  char line[100];
  std::snprintf(line, sizeof line, "HETATM%5d %-4s %3s A%4d    %8.3f%8.3f%8.3f  1.00  0.00%12s\n",
                serial, name, residue, number, x, y, 0.0, element);
  return line;
}

std::string makecarbon(int serial, double x, double y) {
  return makeatom(serial, " C", "LIG", 1, x, y, "C");
}

// A chloride ion 1.75 Å from a carbon is not bonded to it; a chlorine of the ligand is.
TEST(PdbReading, IonsBondOnlyAsTheFileSays) {
  std::string carbon = makecarbon(1, 0, 0);
  scratchfile ion(".pdb", carbon + makeatom(2, "CL", " CL", 2, 1.75, 0, "CL"));
  EXPECT_EQ(readfirst(ion.path).bonds.size(), 0u);
  scratchfile ligand(".pdb", carbon + makeatom(2, "CL1", "LIG", 1, 1.75, 0, "CL"));
  EXPECT_EQ(readfirst(ligand.path).bonds.size(), 1u);
}

// Four carbons on a 1.5 Å square: CONECT bonding every atom leaves out the two sides it does not
// list; with one atom outside the records, distances add the sides.
TEST(PdbReading, ConectOfEveryAtomIsTheWholeStory) {
  std::string square =
      makecarbon(1, 0, 0) + makecarbon(2, 1.5, 0) + makecarbon(3, 1.5, 1.5) + makecarbon(4, 0, 1.5);
  scratchfile whole(".pdb", square + "CONECT    1    2\nCONECT    3    4\nEND\n");
  EXPECT_EQ(findbondedserials(readfirst(whole.path)),
            (std::set<std::pair<int, int>>{{1, 2}, {3, 4}}));
  scratchfile partial(".pdb", square + "CONECT    1    2\nEND\n");
  EXPECT_EQ(findbondedserials(readfirst(partial.path)),
            (std::set<std::pair<int, int>>{{1, 2}, {1, 4}, {2, 3}, {3, 4}}));
}

// However many partners CONECT lists for one atom, it gets no more bonds than an atom can have.
TEST(PdbReading, ConectPartnersBounded) {
  std::string text, conect = "CONECT    1";
  for (int serial = 1; serial <= 40; serial++) {
    text += makecarbon(serial, 10.0 * serial, 0);
    if (serial > 1) conect += (serial - 1) % 4 == 0 ? "\nCONECT    1" : "";
    if (serial > 1) conect += std::string(serial < 10 ? "    " : "   ") + std::to_string(serial);
  }
  scratchfile pdb(".pdb", text + conect + "\nEND\n");
  EXPECT_EQ(countbondsof(readfirst(pdb.path), 1), 16);
}

// Expression tags number their residues below zero.
TEST(PdbReading, NegativeResidueNumbers) {
  scratchfile pdb(".pdb", makeatom(1, " C", "LIG", -1, 0, 0, "C") +
                              makeatom(2, " C", "LIG", -999, 1.5, 0, "C"));
  chemicalmolecule molecule = readfirst(pdb.path);
  ASSERT_EQ(molecule.atoms.size(), 2u);
  EXPECT_EQ(molecule.atoms[1].residuenumber, -999);
}

// An XYZ file says nothing of bonds: there a metal keeps those its distances give.
TEST(PdbReading, XyzMetalsKeepDistanceBonds) {
  scratchfile xyz(".xyz",
                  "5\niron and two carbonyls\nFe 0 0 0\nC 1.8 0 0\nO 2.95 0 0\n"
                  "C -1.8 0 0\nO -2.95 0 0\n");
  chemicalmolecule molecule = readfirst(xyz.path);
  ASSERT_EQ(molecule.atoms.size(), 5u);
  int nbiron = 0;
  for (const chemicalbond& bond : molecule.bonds) nbiron += bond.atom1 == 0 || bond.atom2 == 0;
  EXPECT_EQ(nbiron, 2);
}

// CONECT records naming atoms the file lacks cost nothing and bond nothing.
TEST(PdbReading, FloodOfConectToMissingAtoms) {
  std::ifstream in(fixturepath("glycine-noelement.pdb"));
  std::stringstream text;
  text << in.rdbuf();
  std::string flood;
  for (int i = 0; i < 200000; i++)
    flood += "CONECT" + std::to_string(20000 + i % 70000) + "    1    2    3 9999\n";
  scratchfile pdb(".pdb", text.str() + flood);
  chemicalmolecule molecule = readfirst(pdb.path);
  EXPECT_EQ(molecule.atoms.size(), 10u);
  EXPECT_EQ(molecule.bonds.size(), 9u);
}

}  // namespace
