// Helices and strands from backbone hydrogen bonds: ideal synthetic chains, broken and damaged
// backbones, and real proteins against their own HELIX and SHEET records.
#include "chemistry/secondarystructure.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures.h"

namespace {

struct vec {
  double x, y, z;
};
vec operator-(vec a, vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
vec operator+(vec a, vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
vec operator*(double k, vec a) { return {k * a.x, k * a.y, k * a.z}; }
vec cross(vec a, vec b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
vec unit(vec a) { return (1 / std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z)) * a; }

const double DEGREE = M_PI / 180;

// The point at the given bond length, angle (b, c, d) and torsion (a, b, c, d) from c.
vec placeatom(vec a, vec b, vec c, double length, double angle, double torsion) {
  const vec bc = unit(c - b);
  const vec n = unit(cross(b - a, bc));
  const vec m = cross(n, bc);
  const double x = -length * std::cos(angle * DEGREE);
  const double y = length * std::sin(angle * DEGREE) * std::cos(torsion * DEGREE);
  const double z = length * std::sin(angle * DEGREE) * std::sin(torsion * DEGREE);
  return c + x * bc + y * m + z * n;
}

backbonepoint topoint(vec v) {
  backbonepoint p;
  p.x = v.x;
  p.y = v.y;
  p.z = v.z;
  p.present = true;
  return p;
}

struct torsions {
  double phi, psi;
};

// A chain built from its φ and ψ with Engh and Huber's bond lengths and angles, ω 180°, no
// hydrogens (they are placed by the assignment).
std::vector<backboneresidue> buildchain(const std::vector<torsions>& angles) {
  std::vector<backboneresidue> chain;
  vec n = {0, 0, 0}, ca = {1.458, 0, 0};
  vec c = placeatom({0, 1, 0}, n, ca, 1.525, 111.2, -60);
  for (size_t i = 0; i < angles.size(); i++) {
    const double psi = angles[i].psi;
    const vec nextn = placeatom(n, ca, c, 1.329, 116.2, psi);
    const vec o = placeatom(n, ca, c, 1.231, 120.5, psi + 180);
    backboneresidue r;
    r.chainid = "A";
    r.number = static_cast<int>(i) + 1;
    r.name = "ALA";
    r.n = topoint(n);
    r.ca = topoint(ca);
    r.c = topoint(c);
    r.o = topoint(o);
    chain.push_back(r);
    if (i + 1 == angles.size()) break;
    const vec nextca = placeatom(ca, c, nextn, 1.458, 121.7, 180);
    const vec nextc = placeatom(c, nextn, nextca, 1.525, 111.2, angles[i + 1].phi);
    n = nextn;
    ca = nextca;
    c = nextc;
  }
  return chain;
}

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

}  // namespace
