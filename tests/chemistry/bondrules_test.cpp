// The rules behind guessed bonds and elements: distances between atoms, and PDB atom names.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <utility>
#include <vector>

#include "chemistry/distancebonds.h"
#include "chemistry/pdbnames.h"

namespace {

// Each row of atoms is split in two by the Rules test: number and position go into the molecule,
// the site into a separate vector. The two are matched by index alone, so both must grow together,
// one entry per atom.
struct placedatom {
  int atomicnumber;
  double x, y, z;
  bondsite site;
};

// One run of connectbydistance: the atoms and bonds it starts from, and the whole bond list
// expected afterwards, given bonds included. Pairs are zero-based positions in atoms.
struct distancecase {
  const char* what;
  std::vector<placedatom> atoms;
  std::vector<chemicalbond> given;  // the file's own, kept
  // Compared in order and by end, so {1, 0} would not match {0, 1}. Bond orders are not compared.
  std::vector<std::pair<int, int>> bonds;
};

const bondsite PLAIN{};
// ATA and ATB differ only in their letter: two carbons 1.5 apart stay unbonded with one each, yet
// bond when one of them is PLAIN.
const bondsite ATA{'A', -1, false};
const bondsite ATB{'B', -1, false};
// The two waters differ only in their number. In the case using both, the hydrogen at 0.96 lies
// 1.04 from the second oxygen at 2.0, and only the bond inside its own water is expected.
const bondsite WATER1{0, 1, false};
const bondsite WATER2{0, 2, false};
// The metal case sets this flag on its two metal atoms only, and expects no bond to the PLAIN
// oxygen 2.1 away either.
const bondsite FILEONLY{0, -1, true};

// clang-format off
const distancecase Distancecases[] = {
    {"C-C", {{6, 0, 0, 0, PLAIN}, {6, 1.5, 0, 0, PLAIN}}, {}, {{0, 1}}},
    {"too far", {{6, 0, 0, 0, PLAIN}, {6, 2.0, 0, 0, PLAIN}}, {}, {}},
    {"overlapping copies", {{6, 0, 0, 0, PLAIN}, {6, 0.3, 0, 0, PLAIN}}, {}, {}},
    {"H-H", {{1, 0, 0, 0, PLAIN}, {1, 0.74, 0, 0, PLAIN}}, {}, {}},
    {"H to its nearest only",
     {{6, 0, 0, 0, PLAIN}, {1, 1.0, 0, 0, PLAIN}, {8, 2.1, 0, 0, PLAIN}}, {}, {{0, 1}}},
    {"H bonded by the file",
     {{6, 0, 0, 0, PLAIN}, {1, 1.0, 0, 0, PLAIN}, {8, 2.1, 0, 0, PLAIN}}, {{1, 2, 1}},
     {{1, 2}}},
    {"unknown element", {{6, 0, 0, 0, PLAIN}, {0, 1.0, 0, 0, PLAIN}}, {}, {}},
    {"metal", {{12, 0, 0, 0, FILEONLY}, {12, 3.1, 0, 0, FILEONLY}, {8, 0, 2.1, 0, PLAIN}},
     {}, {}},
    {"A and B", {{6, 0, 0, 0, ATA}, {6, 1.5, 0, 0, ATB}}, {}, {}},
    {"A and blank", {{6, 0, 0, 0, ATA}, {6, 1.5, 0, 0, PLAIN}}, {}, {{0, 1}}},
    {"two waters",
     {{8, 0, 0, 0, WATER1}, {1, 0.96, 0, 0, WATER1}, {8, 2.0, 0, 0, WATER2}}, {}, {{0, 1}}},
    {"water and protein", {{8, 0, 0, 0, WATER1}, {1, 1.0, 0, 0, PLAIN}}, {}, {}},
    {"far out", {{6, 1e12, 0, 0, PLAIN}, {6, 1e12 + 1.5, 0, 0, PLAIN}}, {}, {{0, 1}}},
    {"past any cell",
     {{6, DBL_MAX, -DBL_MAX, 1e300, PLAIN}, {6, -DBL_MAX, DBL_MAX, -1e300, PLAIN},
      {6, 1e300, 1e300, 1e300, PLAIN}, {6, -1e200, 0, 0, PLAIN}},
     {}, {}},
};
// clang-format on

TEST(DistanceBonds, Rules) {
  for (const distancecase& c : Distancecases) {
    SCOPED_TRACE(c.what);
    chemicalmolecule molecule;
    std::vector<bondsite> sites;
    for (const placedatom& a : c.atoms) {
      molecule.atoms.emplace_back();
      molecule.atoms.back().atomicnumber = a.atomicnumber;
      molecule.atoms.back().x = a.x;
      molecule.atoms.back().y = a.y;
      molecule.atoms.back().z = a.z;
      sites.push_back(a.site);
    }
    // Set before the call, since bonds already there change the result: in "H bonded by the file"
    // the hydrogen is 1.0 from the carbon and 1.1 from the oxygen, yet its given bond to the
    // oxygen keeps the nearer carbon from being added.
    molecule.bonds = c.given;
    connectbydistance(molecule, sites);
    std::vector<std::pair<int, int>> bonds;
    for (const chemicalbond& bond : molecule.bonds) bonds.emplace_back(bond.atom1, bond.atom2);
    EXPECT_EQ(bonds, c.bonds);
  }
}

// A name alone does not settle the element: "CA  " is expected to give C with polymer set and CA
// with ion set. Elements are expected in capitals, with X where none is found.
struct namecase {
  // Blanks count, as they tell " CA " from "CA  "; the last row passes an empty string instead of
  // four characters.
  const char* field;  // columns 13-16
  bool polymer, ion, justified;
  const char* element;
};

// clang-format off
const namecase Namecases[] = {
    {" CA ", true,  false, true,  "C"},
    {"CA  ", true,  false, false, "C"},   // shifted left: the alpha carbon still
    {"CA  ", false, true,  false, "CA"},  // alone in residue CA: calcium
    {"FE  ", false, false, true,  "FE"},  // beside " NA " in a heme written by the rules
    {"FE  ", false, false, false, "FE"},  // a shifted heme still has its iron
    {"NA  ", false, false, false, "N"},   // and its pyrrole nitrogens
    {"SE  ", false, false, true,  "SE"},
    {"HG1 ", true,  false, false, "H"},
    {"HG  ", false, true,  false, "HG"},
    {"HG11", false, false, true,  "H"},
    {"1HG1", true,  false, true,  "H"},
    {"CD  ", true,  false, false, "C"},
    {"CE  ", true,  false, false, "C"},
    {"OG  ", true,  false, false, "O"},
    {"SD  ", true,  false, false, "S"},
    {"ca  ", true,  false, false, "C"},
    // Mixed case spells a two-letter element in either column and any residue (UNK is an
    // amino acid), organic first letter or not; not when the letters spell none.
    {"Pt  ", false, false, false, "PT"},
    {" Fe ", false, false, true,  "FE"},
    {"Cl1 ", false, false, false, "CL"},
    {"Ca  ", false, false, true,  "CA"},
    {"Pt  ", true,  false, false, "PT"},
    {"Hb1 ", false, false, false, "H"},
    {"PT  ", false, false, false, "P"},
    {"C1' ", false, false, true,  "C"},
    {"O3* ", false, false, true,  "O"},
    {" D1 ", true,  false, true,  "D"},
    {"ZN  ", true,  false, false, "X"},   // no standard residue holds one
    {"QQ  ", false, false, true,  "X"},
    {" MW ", false, false, true,  "X"},
    {"EP  ", false, false, false, "X"},
    {"    ", false, false, false, "X"},
    {"",     false, false, false, "X"},
};
// clang-format on

TEST(PdbNames, ElementsByTheRules) {
  for (const namecase& c : Namecases) {
    nameresidue residue;
    residue.polymer = c.polymer;
    residue.ion = c.ion;
    residue.justified = c.justified;
    // A failure prints the field in quotes, so its blanks show, then the three flags run together
    // in the order polymer, ion, justified.
    EXPECT_EQ(findelementofname(c.field, residue), c.element)
        << "'" << c.field << "' " << c.polymer << c.ion << c.justified;
  }
}

TEST(PdbNames, WaterAndVirtualSites) {
  for (const char* water : {"HOH", "WAT", "DOD", "SOL", "TIP3"}) EXPECT_TRUE(iswaterresidue(water));
  // HO, the start of HOH, must not pass for water, nor may an empty name.
  for (const char* other : {"HEM", "SER", "HO", ""}) EXPECT_FALSE(iswaterresidue(other));
  for (const char* site : {"EP", "LP1", "MW"}) EXPECT_TRUE(isvirtualsite(site));
  // LI shares its first letter with LP1 but is a real atom, so one letter cannot decide.
  for (const char* atom : {"OW", "HW1", "CA", "LI"}) EXPECT_FALSE(isvirtualsite(atom));
  // Standard covers an amino acid, a nucleotide and water alike, while MSE and HEM stay outside
  // it.
  EXPECT_TRUE(isstandardresidue("ALA"));
  EXPECT_TRUE(isstandardresidue("DG"));
  EXPECT_TRUE(isstandardresidue("HOH"));
  EXPECT_FALSE(isstandardresidue("MSE"));
  EXPECT_FALSE(isstandardresidue("HEM"));
}

}  // namespace
