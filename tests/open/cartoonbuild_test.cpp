// Polymer chains found in the cartoon fixtures, and the cartoon built from them: what becomes
// ribbon, what stays atoms, and the style each scene is given.
#include "front/cartoonbuild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chemistry/moleculereader.h"
#include "front/polymerchains.h"
#include "front/scenerecord.h"
#include "front/sceneview.h"
#include "render/drawstyles.h"

namespace {

scenerecord readrecord(const std::string& name) {
  moleculereader reader;
  chemicalmolecule molecule;
  EXPECT_TRUE(reader.open(std::string(FIXTURES) + "/" + name, ""));
  EXPECT_EQ(reader.readnext(molecule), READ_MOLECULE);
  return convertmolecule(molecule, name);
}

struct chaincase {
  const char* file;
  std::vector<int> lengths;  // residues of each chain, in file order
  bool nucleic;
  int nbshown;   // atoms outside the chains
  bool cartoon;  // by default
};

// clang-format off
const chaincase Chaincases[] = {
    {"helixpeptide.pdb",   {26},     false, 0,  true},
    {"hairpin-nosheet.pdb", {24},    false, 0,  true},
    {"helixpeptide.mol2",  {26},     false, 0,  true},
    {"peptide-ligand.pdb", {26},     false, 11, true},
    {"dna-fragment.pdb",   {12, 12}, true,  0,  false},
    {"glycine-conect.pdb", {},       false, 10, false},  // one residue is no chain
    {"caffeine-v3000.sdf", {},       false, 24, false},
};
// clang-format on

TEST(PolymerChains, ChainsAndWhatStaysAtoms) {
  for (const chaincase& c : Chaincases) {
    SCOPED_TRACE(c.file);
    const scenerecord record = readrecord(c.file);
    const std::vector<polymerchain> chains = findpolymerchains(record);
    ASSERT_EQ(chains.size(), c.lengths.size());
    for (size_t k = 0; k < chains.size(); k++) {
      EXPECT_EQ(static_cast<int>(chains[k].residues.size()), c.lengths[k]);
      EXPECT_EQ(chains[k].nucleic, c.nucleic);
    }
    const cartoonmodel model = buildcartoon(record);
    EXPECT_EQ(static_cast<int>(model.shownatoms.size()), c.nbshown);
    std::vector<char> shown(record.atoms.size(), 0);
    for (int atom : model.shownatoms) shown[atom] = 1;
    int nbbetweenshown = 0;
    for (const scenebond& bond : record.bonds)
      nbbetweenshown += shown[bond.atom1] && shown[bond.atom2];
    EXPECT_EQ(static_cast<int>(model.shownbonds.size()), nbbetweenshown);
    for (int link : model.shownbonds)
      EXPECT_TRUE(shown[record.bonds[link].atom1] && shown[record.bonds[link].atom2]);
    EXPECT_EQ(haspolymerchain(record), c.cartoon);
    for (int style : {-1, static_cast<int>(STYLECARTOON), static_cast<int>(STYLEBALLANDSTICK)}) {
      sceneview view;
      view.choices.style = style;
      molecule3D molecule(-1);
      view.show(record, molecule);
      // The default is the cartoon for a long chain; nothing is a ribbon without a chain.
      const bool ribbon = style == -1 ? c.cartoon : style == STYLECARTOON && !chains.empty();
      EXPECT_EQ(view.drawsribbon(), ribbon) << style;
    }
  }
}

// Each residue's trace atom is its Cα, coloured by the file's structure; the ribbon has faces
// for every residue at both levels.
TEST(CartoonBuild, ResiduesTracedAndColouredByStructure) {
  const scenerecord record = readrecord("hairpin.pdb");
  const cartoonmodel model = buildcartoon(record);
  ASSERT_EQ(model.traceatoms.size(), 24u);
  for (size_t k = 0; k < model.traceatoms.size(); k++) {
    const atomfacts& facts = record.facts[model.traceatoms[k]];
    EXPECT_EQ(record.labels[facts.name], "CA");
    const bool strand = (facts.residuenumber >= 3 && facts.residuenumber <= 11) ||
                        (facts.residuenumber >= 14 && facts.residuenumber <= 22);
    EXPECT_EQ(model.residuecolor[k], structurecolourindex(strand ? 'E' : 'L')) << k;
  }
  for (const cartoonlevel& level : model.levels) {
    std::vector<int> faces(model.traceatoms.size(), 0);
    for (const ribbonface& f : level.faces) faces.at(f.residue)++;
    for (int n : faces) EXPECT_GT(n, 0);
  }
  for (int l = 1; l < NBCARTOONLEVELS; l++)
    EXPECT_GT(model.levels[l - 1].faces.size(), 1.5 * model.levels[l].faces.size()) << l;
}

// Broken chains: a Cα farther than a peptide bond allows starts a new chain; a calcium ion
// named CA is no residue of one.
TEST(PolymerChains, BreaksAndCalciumIons) {
  scenerecord record = readrecord("helixpeptide-nohelix.pdb");
  const int ca = static_cast<int>(std::find(record.labels.begin(), record.labels.end(), "CA") -
                                  record.labels.begin());
  int seen = 0;
  for (size_t i = 0; i < record.facts.size(); i++) {
    if (record.facts[i].name == ca && ++seen > 13) record.facts[i].x += 10;  // from residue 14 on
  }
  std::vector<polymerchain> chains = findpolymerchains(record);
  ASSERT_EQ(chains.size(), 2u);
  EXPECT_EQ(chains[0].residues.size(), 13u);
  record = readrecord("helixpeptide-nohelix.pdb");
  for (size_t i = 0; i < record.facts.size(); i++)
    if (record.facts[i].residuenumber == 7) record.atoms[i].colorcode = 20;  // calcium
  chains = findpolymerchains(record);
  ASSERT_EQ(chains.size(), 2u);
  EXPECT_EQ(chains[0].residues.size(), 6u);
  EXPECT_EQ(chains[1].residues.size(), 19u);
}

}  // namespace
