// Positions no structure has are refused with their reason, and a file's molecules end there.
#include "chemistry/coordinatelimit.h"

#include <gtest/gtest.h>

#include "chemistry/moleculereader.h"
#include "fixtures.h"

namespace {

// Writes small files whose second atom has a chosen x, reads them back through moleculereader, and
// checks the reason and the number of molecules. The helpers take x as text, so that values such
// as "nan" or "1e308" reach the reader exactly as a file would hold them. XYZ, mmCIF and PDB input
// are covered, then an mmCIF file whose second model is out of bounds.
struct positioncase {
  const char* suffix;
  std::string text;
  const char* reason;  // empty: read
};

// The first atom stays at the origin, so a refusal has to name atom 2.
std::string makexyz(const char* x) { return std::string("2\nfar\nC 0 0 0\nO ") + x + " 0 0\n"; }

// The columns of selenomethionine-part.cif, which gemmi reads.
const char* const MMCIFHEAD =
    "data_far\nloop_\n_atom_site.group_PDB\n_atom_site.id\n_atom_site.type_symbol\n"
    "_atom_site.label_atom_id\n_atom_site.label_alt_id\n_atom_site.label_comp_id\n"
    "_atom_site.label_asym_id\n_atom_site.label_entity_id\n_atom_site.label_seq_id\n"
    "_atom_site.Cartn_x\n_atom_site.Cartn_y\n_atom_site.Cartn_z\n_atom_site.occupancy\n"
    "_atom_site.B_iso_or_equiv\n_atom_site.auth_seq_id\n_atom_site.auth_asym_id\n"
    "_atom_site.pdbx_PDB_model_num\n";

// One model of mmCIF, which holds any number: a carbon at the origin and an oxygen at x.
std::string makemodel(const char* x, int model) {
  // These values fill the last five columns of MMCIFHEAD, ending with the model number; a change
  // to the columns there needs the same change in both rows.
  const std::string tail = " 1.00 10.00 7 A " + std::to_string(model) + "\n";
  return "HETATM 1 C C1 . LIG A 1 1 0.0 0.0 0.0" + tail + "HETATM 2 O O1 . LIG A 1 1 " + x +
         " 0.0 0.0" + tail;
}

std::string makemmcif(const char* x) { return MMCIFHEAD + makemodel(x, 1); }

// The limit itself is allowed: "1000000" is read, while "-1000000.5" is refused, so the sign does
// not matter.
TEST(CoordinateLimit, FarOrNotFinitePositionsRefused) {
  const positioncase Cases[] = {
      {".xyz", makexyz("1e308"), "atom 2: coordinates beyond 1000000 \u00C5"},
      {".xyz", makexyz("3e9"), "atom 2: coordinates beyond 1000000 \u00C5"},
      {".xyz", makexyz("-1000000.5"), "atom 2: coordinates beyond 1000000 \u00C5"},
      {".xyz", makexyz("nan"), "atom 2: coordinates not finite"},
      {".xyz", makexyz("-inf"), "atom 2: coordinates not finite"},
      {".xyz", makexyz("1000000"), ""},
      {".cif", makemmcif("3e9"), "atom 2: coordinates beyond 1000000 \u00C5"},
      {".cif", makemmcif("-2e6"), "atom 2: coordinates beyond 1000000 \u00C5"},
      {".cif", makemmcif("1.2"), ""},
      {".pdb",
       "HETATM    1  C   LIG A   1    99999.99   0.000   0.000  1.00  0.00           C\n"
       "HETATM    2  O   LIG A   1    9999999.   0.000   0.000  1.00  0.00           O\n",
       "atom 2: coordinates beyond 1000000 \u00C5"},
  };
  for (const positioncase& c : Cases) {
    SCOPED_TRACE(c.text);
    scratchfile file(c.suffix, c.text);
    moleculereader reader;
    std::vector<chemicalmolecule> molecules = readall(reader, file.path);
    EXPECT_EQ(reader.reason, c.reason);
    // An empty expected reason means the one molecule must arrive; otherwise none may, not even
    // with its good first atom.
    EXPECT_EQ(molecules.size(), c.reason[0] == '\0' ? 1u : 0u);
  }
}

TEST(CoordinateLimit, ALaterMoleculeOutOfBoundsEndsTheFileThere) {
  scratchfile file(".cif",
                   MMCIFHEAD + makemodel("1.2", 1) + makemodel("3e9", 2) + makemodel("1.3", 3));
  moleculereader reader;
  std::vector<chemicalmolecule> molecules = readall(reader, file.path);
  // The third model is within bounds, so a reader that skipped the bad one and went on would
  // return two molecules.
  EXPECT_EQ(molecules.size(), 1u);
  // The molecule number, counted from one, comes first here, unlike in the reasons above, where
  // the first molecule fails.
  EXPECT_EQ(reader.reason, "molecule 2: atom 2: coordinates beyond 1000000 \u00C5");
}

}  // namespace
