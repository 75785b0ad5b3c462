// Helices and strands from backbone hydrogen bonds: ideal synthetic chains, broken and damaged
// backbones, and real proteins against their own HELIX and SHEET records.
#include "chemistry/secondarystructure.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures.h"
#include "support/idealbackbone.h"

namespace {

using idealbackbone::buildchain;
using idealbackbone::topoint;
using idealbackbone::torsions;

std::string assign(const std::vector<backboneresidue>& residues) {
  const std::vector<char> codes = assignsecondarystructure(residues);
  return std::string(codes.begin(), codes.end());
}

const torsions ALPHA = {-57, -47};
const torsions BETA = {-120, 135};

// A β-hairpin: two strands of six joined by a type I' turn of two residues.
std::vector<torsions> hairpin() {
  std::vector<torsions> angles(6, BETA);
  angles.push_back({60, 30});
  angles.push_back({90, 0});
  angles.insert(angles.end(), 6, BETA);
  return angles;
}

TEST(SecondaryStructure, IdealHelixIsHelixButItsEnds) {
  EXPECT_EQ(assign(buildchain(std::vector<torsions>(16, ALPHA))), "-HHHHHHHHHHHHHH-");
}

TEST(SecondaryStructure, HairpinStrandsPairAcrossTheTurn) {
  const std::string codes = assign(buildchain(hairpin()));
  SCOPED_TRACE(codes);
  ASSERT_EQ(codes.size(), 14u);
  EXPECT_EQ(codes.find('H'), std::string::npos);
  int first = 0, second = 0;
  for (int i = 0; i < 6; i++) first += codes[i] == STRUCTURE_STRAND;
  for (int i = 8; i < 14; i++) second += codes[i] == STRUCTURE_STRAND;
  EXPECT_GE(first, 3);
  EXPECT_EQ(first, second);  // a ladder pairs as many residues on both strands
  EXPECT_NE(codes[6], STRUCTURE_STRAND);
  EXPECT_NE(codes[7], STRUCTURE_STRAND);
}

// An extended chain alone has nothing to pair with; a chain split in the middle has no helix
// across the split.
TEST(SecondaryStructure, NoStructureWithoutItsBonds) {
  EXPECT_EQ(assign(buildchain(std::vector<torsions>(10, BETA))), "----------");
  std::vector<backboneresidue> split = buildchain(std::vector<torsions>(16, ALPHA));
  for (size_t i = 8; i < split.size(); i++) split[i].chainid = "B";
  EXPECT_EQ(assign(split), "-HHHHHH--HHHHHH-");
}

// Residues without a whole backbone, or with positions that are not numbers, are loops and
// break the chain; nothing else changes.
TEST(SecondaryStructure, DamagedResiduesAreLoops) {
  std::vector<backboneresidue> helix = buildchain(std::vector<torsions>(16, ALPHA));
  helix[8].o.present = false;
  const std::string noo = assign(helix);
  EXPECT_EQ(noo[8], STRUCTURE_LOOP);
  EXPECT_EQ(noo.substr(0, 5), "-HHHH");
  helix[8].o.present = true;
  helix[8].ca.x = std::nan("");
  EXPECT_EQ(assign(helix)[8], STRUCTURE_LOOP);
  helix[3].n.x = HUGE_VAL;
  EXPECT_EQ(assign(helix)[3], STRUCTURE_LOOP);
  EXPECT_TRUE(assign({}).empty());
}

// A hydrogen the file gives is used as it is: one put where no bond can form takes the helix's
// bonds away from that residue.
TEST(SecondaryStructure, FileHydrogensAreUsed) {
  std::vector<backboneresidue> helix = buildchain(std::vector<torsions>(16, ALPHA));
  for (backboneresidue& r : helix) {
    r.h = r.n;
    r.h.x += 30;  // far from every O: each N-H gives no bond
  }
  EXPECT_EQ(assign(helix), std::string(16, STRUCTURE_LOOP));
}

// The first model's amino-acid residues of a PDB file, with the first conformer of each atom,
// and the codes its HELIX (right-handed α, class 1) and SHEET records give them.
struct pdbprotein {
  std::vector<backboneresidue> residues;
  std::string recorded;
};

std::string readgzipped(const std::string& path) {
  std::string text;
  gzFile in = gzopen(path.c_str(), "rb");
  char block[1 << 16];
  for (int nb; in && (nb = gzread(in, block, sizeof block)) > 0;) text.append(block, nb);
  if (in) gzclose(in);
  return text;
}

std::string column(const std::string& line, size_t from, size_t to) {  // 1-based, inclusive
  if (line.size() < from) return "";
  std::string field = line.substr(from - 1, to - from + 1);
  field.erase(0, field.find_first_not_of(' '));
  field.erase(field.find_last_not_of(' ') + 1);
  return field;
}

pdbprotein readpdbprotein(const std::string& path) {
  pdbprotein protein;
  struct span {
    std::string chain;
    int first, last;
    char code;
  };
  std::vector<span> spans;
  std::map<std::string, size_t> byresidue;  // chain, number and insertion code
  std::map<std::string, char> firstaltloc;
  std::istringstream lines(readgzipped(path));
  for (std::string line; std::getline(lines, line);) {
    const std::string record = line.substr(0, 6);
    if (record == "ENDMDL") break;
    if (record == "HELIX " && (column(line, 39, 40).empty() || column(line, 39, 40) == "1"))
      spans.push_back({column(line, 20, 20), std::stoi(column(line, 22, 25)),
                       std::stoi(column(line, 34, 37)), STRUCTURE_HELIX});
    if (record == "SHEET ")
      spans.push_back({column(line, 22, 22), std::stoi(column(line, 23, 26)),
                       std::stoi(column(line, 34, 37)), STRUCTURE_STRAND});
    if (record != "ATOM  " || line.size() < 54) continue;
    const std::string key = line.substr(21, 6);
    const char altloc = line[16];
    if (altloc != ' ' && firstaltloc.emplace(key, altloc).first->second != altloc) continue;
    auto found = byresidue.find(key);
    if (found == byresidue.end()) {
      found = byresidue.emplace(key, protein.residues.size()).first;
      protein.residues.emplace_back();
      protein.residues.back().chainid = column(line, 22, 22);
      protein.residues.back().number = std::stoi(column(line, 23, 26));
      protein.residues.back().name = column(line, 18, 20);
    }
    backboneresidue& residue = protein.residues[found->second];
    const std::string name = column(line, 13, 16);
    backbonepoint* point = name == "N"    ? &residue.n
                           : name == "CA" ? &residue.ca
                           : name == "C"  ? &residue.c
                           : name == "O"  ? &residue.o
                           : name == "H"  ? &residue.h
                                          : nullptr;
    if (point)
      *point = topoint({std::stod(line.substr(30, 8)), std::stod(line.substr(38, 8)),
                        std::stod(line.substr(46, 8))});
  }
  for (const backboneresidue& r : protein.residues) {
    char code = STRUCTURE_LOOP;
    for (const span& s : spans)
      if (s.chain == r.chainid && r.number >= s.first && r.number <= s.last) code = s.code;
    protein.recorded += code;
  }
  return protein;
}

// Real proteins: of the residues with a whole backbone, at least four in five get the code
// (helix, strand or other) their file's records give.
TEST(SecondaryStructure, AgreesWithTheFilesRecords) {
  for (const char* file :
       {"1hpv.pdb", "1tii.pdb.gz", "5dpv.pdb.gz", "6c83.pdb.gz", "7DDO.pdb.gz", "1A8O.pdb.gz"}) {
    SCOPED_TRACE(file);
    const pdbprotein protein = readpdbprotein(std::string(REALFIXTURES) + "/" + file);
    const std::string assigned = assign(protein.residues);
    ASSERT_EQ(assigned.size(), protein.recorded.size());
    int nbwhole = 0, nbsame = 0, nbhelix = 0, nbstrand = 0;
    for (size_t i = 0; i < assigned.size(); i++) {
      const backboneresidue& r = protein.residues[i];
      if (!(r.n.present && r.ca.present && r.c.present && r.o.present)) continue;
      nbwhole++;
      nbsame += assigned[i] == protein.recorded[i];
      nbhelix += assigned[i] == STRUCTURE_HELIX;
      nbstrand += assigned[i] == STRUCTURE_STRAND;
    }
    ASSERT_GT(nbwhole, 50);
    const double agreement = double(nbsame) / nbwhole;
    std::printf("%s: %d residues, %d helix, %d strand, %.1f%% as the file's records\n", file,
                nbwhole, nbhelix, nbstrand, 100 * agreement);
    EXPECT_GE(agreement, 0.80);
  }
}

}  // namespace
