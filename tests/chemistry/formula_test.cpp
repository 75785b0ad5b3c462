// A molecule's formula is the one of its atoms read, with the net charge written once.
#include <gtest/gtest.h>

#include <cstdio>

#include "chemistry/moleculereader.h"
#include "fixtures.h"

namespace {

// Benzene's six carbons alone, as many SDF files give a ring: the toolkit's formula adds six
// implicit hydrogens no one draws.
std::string makeheavybenzene() {
  std::string sdf = "benzene\n\n\n  6  6  0  0  0  0  0  0  0  0999 V2000\n";
  const double ring[6][2] = {{1.39, 0},  {0.695, 1.204},   {-0.695, 1.204},
                             {-1.39, 0}, {-0.695, -1.204}, {0.695, -1.204}};
  char line[96];
  for (const auto& p : ring) {
    std::snprintf(line, sizeof line, "%10.4f%10.4f%10.4f C   0  0  0  0  0  0  0  0  0  0  0  0\n",
                  p[0], p[1], 0.0);
    sdf += line;
  }
  for (int i = 1; i <= 6; i++) {
    std::snprintf(line, sizeof line, "%3d%3d%3d  0\n", i, i % 6 + 1, i % 2 + 1);
    sdf += line;
  }
  return sdf + "M  END\n$$$$\n";
}

// A PDB chain of n oxygens each charged "1-", as a protein's carboxylates add up.
std::string makechargedpdb(int n) {
  std::string pdb;
  for (int i = 1; i <= n; i++) {
    char line[128];
    const int row = i / 50, column = i % 50;  // fifty oxygens a row, 3 Å apart
    std::snprintf(line, sizeof line,
                  "HETATM%5d  O   HOH A%4d    %8.3f%8.3f%8.3f  1.00  0.00           O1-\n", i,
                  i % 10000, 3.0 * column, 3.0 * row, 0.0);
    pdb += line;
  }
  return pdb + "END\n";
}

// water-p1.cif's water under a formula of the file's own, written with blanks and for another
// molecule: the toolkit's CIF reader gives it as the formula when the block has no name.
std::string makeformulacif() {
  return "data_water\n_chemical_formula_moiety 'C8 H10 N4 O2'\n_cell_length_a 10.0\n"
         "_cell_length_b 10.0\n_cell_length_c 10.0\n_cell_angle_alpha 90\n_cell_angle_beta 90\n"
         "_cell_angle_gamma 90\n_symmetry_space_group_name_H-M 'P 1'\nloop_\n"
         "_symmetry_equiv_pos_as_xyz\n'x, y, z'\nloop_\n_atom_site_label\n"
         "_atom_site_type_symbol\n_atom_site_fract_x\n_atom_site_fract_y\n_atom_site_fract_z\n"
         "O1 O 0.1000 0.1000 0.1000\nH1 H 0.1957 0.1000 0.1000\nH2 H 0.0760 0.1927 0.1000\n";
}

TEST(Formula, TheAtomsReadWithTheChargeOnce) {
  struct formulacase {
    const char* suffix;
    std::string text;
    const char* formula;
  };
  const formulacase Cases[] = {
      {".sdf", makeheavybenzene(), "C6"},
      {".cif", makeformulacif(), "H2O"},
      {".pdb", makechargedpdb(4856), "O4856 4856-"},
      {".pdb", makechargedpdb(1), "O-"},
      {".smi", "[O-]S(=O)(=O)[O-] sulfate\n", "O4S 2-"},
  };
  for (const formulacase& c : Cases) {
    SCOPED_TRACE(c.formula);
    scratchfile file(c.suffix, c.text);
    moleculereader reader;
    std::vector<chemicalmolecule> molecules = readall(reader, file.path);
    ASSERT_EQ(molecules.size(), 1u) << reader.reason;
    EXPECT_EQ(molecules[0].formula, c.formula);
  }
}

}  // namespace
