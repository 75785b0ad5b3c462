// The labels' texts in each mode, and the modes l cycles through for molecules with and without
// residues.
#include "front/labeltexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chemistry/moleculereader.h"

namespace {

// Reads just the first molecule of a file in the FIXTURES folder. The checks are EXPECT, not
// ASSERT, because ASSERT cannot return from a function that has a result; after a failed read the
// test goes on with whatever the molecule holds.
scenerecord readrecord(const std::string& name) {
  moleculereader reader;
  chemicalmolecule molecule;
  EXPECT_TRUE(reader.open(std::string(FIXTURES) + "/" + name)) << reader.reason;
  EXPECT_EQ(reader.readnext(molecule), READ_MOLECULE) << reader.reason;
  return convertmolecule(molecule, findbasename(name));
}

TEST(LabelTexts, ModesCycleWithResiduesOnlyForPolymers) {
  const scenerecord water = readrecord("water.xyz");
  const scenerecord glycine = readrecord("glycine-conect.pdb");
  const labelmode plain[] = {LABELELEMENTS, LABELNAMES, LABELNONE};
  const labelmode polymer[] = {LABELELEMENTS, LABELNAMES, LABELRESIDUES, LABELNONE};
  // LABELNONE ends both cycles, so the first step wraps round to LABELELEMENTS. The plain loop
  // leaves mode at LABELNONE again, which is where the polymer loop has to start.
  labelmode mode = LABELNONE;
  for (const labelmode expected : plain) EXPECT_EQ(mode = nextlabelmode(mode, water), expected);
  for (const labelmode expected : polymer) EXPECT_EQ(mode = nextlabelmode(mode, glycine), expected);
}

TEST(LabelTexts, SymbolsNamesAndEachResidueAtItsAlphaCarbon) {
  const scenerecord water = readrecord("water.xyz");
  // With labels off there is still one string for each of the three atoms, all empty, so the texts
  // can be indexed by atom in every mode.
  EXPECT_EQ(formatlabels(water, LABELNONE), std::vector<std::string>(3));
  EXPECT_EQ(formatlabels(water, LABELELEMENTS), (std::vector<std::string>{"O", "H", "H"}));
  EXPECT_EQ(formatlabels(water, LABELNAMES), (std::vector<std::string>{"O1", "H2", "H3"}));
  const scenerecord glycine = readrecord("glycine-conect.pdb");
  const std::vector<std::string> residues = formatlabels(glycine, LABELRESIDUES);
  ASSERT_EQ(residues.size(), glycine.atoms.size());
  for (size_t i = 0; i < residues.size(); i++)
    EXPECT_EQ(residues[i], i == 1 ? "GLY 1" : "") << "atom " << i + 1 << ", CA is the second";
  // Atom 1 shows GLY 1 among the residue labels, but its highlight gives the atom's own name, even
  // with labels off; of the modes tried here, just LABELELEMENTS gives the symbol.
  EXPECT_EQ(formathighlightlabel(glycine, 1, LABELRESIDUES), "CA") << "the file's own name";
  EXPECT_EQ(formathighlightlabel(glycine, 1, LABELELEMENTS), "C");
  EXPECT_EQ(formathighlightlabel(glycine, 1, LABELNONE), "CA");
  EXPECT_EQ(formatlabels(glycine, LABELNAMES)[0], "N");
}

}  // namespace
