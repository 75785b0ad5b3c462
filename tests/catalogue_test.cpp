// The built-in scenes: what setas builds for each number, and what it leaves alone.
#include "molecule/catalogue.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <set>
#include <utility>

#include "geometry/camera.h"
#include "geometry/shape3D.h"
#include "molecule/molecule3D.h"
#include "shapes/letters.h"
#include "shapes/profchimie.h"
#include "support/savedcamera.h"

namespace {

// setas writes ZFIXFACTOR; every test gets the camera back as it found it.
class CatalogueEntries : public ::testing::Test {
 protected:
  // The fixture is built anew for each test, so the camera comes back even when a fatal assertion
  // leaves the body early.
  savedcamera camera;
};

// Per entry: name, camera distance, counts, and the molecular formula by element.
struct expectedentry {
  const char* name;
  int zfixfactor;
  // Lone-pair markers count as atoms, and their bonds as links: sulfanilamide's 21 atoms are 8 + 6
  // + 2 + 2 + 1 and 2 markers.
  int nbatoms;
  int nblinks;
  // Zero throughout for the title scene, whose 21 atoms are letters and figures, not elements.
  int hydrogens, carbons, nitrogens, oxygens, sulfurs, lonepairs;
};

// Indexed by catalogue number, so the order matters. Too many rows would not compile, but a
// missing one would be filled with zeros and a null name.
const expectedentry Expected[NBCATALOGUE] = {
    {"methane", 500, 5, 4, 4, 1, 0, 0, 0, 0},
    {"ethylene", 600, 6, 5, 4, 2, 0, 0, 0, 0},
    {"acetylene", 800, 4, 3, 2, 2, 0, 0, 0, 0},
    {"benzene", 1000, 12, 12, 6, 6, 0, 0, 0, 0},
    {"cyclohexane (boat)", 1000, 18, 18, 12, 6, 0, 0, 0, 0},
    {"cyclohexane (chair)", 1000, 18, 18, 12, 6, 0, 0, 0, 0},
    {"sulfanilamide", 1500, 21, 21, 8, 6, 2, 2, 1, 2},
    {"4-aminopropiophenone", 1500, 23, 23, 11, 9, 1, 1, 0, 1},
    {"benzocaine", 2000, 24, 24, 11, 9, 1, 2, 0, 1},
    {"title scene", 700, 21, 0, 0, 0, 0, 0, 0, 0},
};

// The last entry. Loops that stop before it visit the molecules only.
const int TITLE = 9;

// Sum of bond orders each element takes; an amine nitrogen also bonds its lone-pair marker.
int valence(int colorcode) {
  // Nitrogen's 4 is three bonds plus its marker, and sulfur's 6 is two double and two single
  // bonds. An unknown code gives -1, which no sum of bond orders can equal, so it fails the test.
  switch (colorcode) {
    case 1: return 1;
    case 6:
    case 7: return 4;
    case 8: return 2;
    case 16: return 6;
    case 500: return 1;
    default: return -1;
  }
}

float distance(const point_3D& a, const point_3D& b) {
  float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The counts are fatal because the loop indexes both point lists by one of them; the failure
// leaves only this helper, not the calling test. Coordinates are compared exactly, while faces are
// compared by number alone.
void expectsamemesh(const shape3D& actual, const shape3D& reference) {
  ASSERT_EQ(actual.nbpoints, reference.nbpoints);
  ASSERT_EQ(actual.nbfaces, reference.nbfaces);
  for (int p = 0; p < actual.nbpoints; p++) {
    EXPECT_EQ(actual.locallist[p].x, reference.locallist[p].x) << "point " << p;
    EXPECT_EQ(actual.locallist[p].y, reference.locallist[p].y) << "point " << p;
    EXPECT_EQ(actual.locallist[p].z, reference.locallist[p].z) << "point " << p;
  }
}

TEST_F(CatalogueEntries, EveryEntryHasItsCountsCameraDistanceAndName) {
  for (int n = 0; n < NBCATALOGUE; n++) {
    SCOPED_TRACE(n);
    // Values that belong to no entry: the constructor has to replace the third, so a distance left
    // by the previous entry cannot pass, and must leave the first two as they are.
    XFIXFACTOR = 37;
    YFIXFACTOR = -52;
    ZFIXFACTOR = 12345;
    molecule3D m(n);
    EXPECT_EQ(m.number, n);
    EXPECT_EQ(m.nbatoms, Expected[n].nbatoms);
    EXPECT_EQ(m.nblinks, Expected[n].nblinks);
    EXPECT_NE(m.atoms, nullptr);
    EXPECT_NE(m.links, nullptr);  // also for the title scene, whose bond array is empty
    EXPECT_EQ(ZFIXFACTOR, Expected[n].zfixfactor);
    EXPECT_EQ(XFIXFACTOR, 37);
    EXPECT_EQ(YFIXFACTOR, -52);
    ASSERT_NE(cataloguename(n), nullptr);
    EXPECT_STREQ(cataloguename(n), Expected[n].name);
  }
}

TEST_F(CatalogueEntries, MoleculeAtomsAreUnturnedSpheresMatchingTheFormula) {
  for (int n = 0; n < TITLE; n++) {
    SCOPED_TRACE(n);
    molecule3D m(n);
    int counts[6] = {0, 0, 0, 0, 0, 0};  // H, C, N, O, S, lone pair
    for (int i = 0; i < m.nbatoms; i++) {
      SCOPED_TRACE(i);
      const shape3D& atom = m.atoms[i];
      EXPECT_EQ(atom.shapetype, SHAPE_SPHERE);
      EXPECT_EQ(atom.nbpoints, 38);
      EXPECT_EQ(atom.anglex, 0);
      EXPECT_EQ(atom.angley, 0);
      EXPECT_EQ(atom.anglez, 0);
      // Size and colour code are matched as a pair, so a hydrogen-sized atom with carbon's code is
      // a failure, not a count for either.
      const std::pair<int, int> kind(atom.scale, atom.colorcode);
      if (kind == std::make_pair(46, 1))
        counts[0]++;
      else if (kind == std::make_pair(118, 6))
        counts[1]++;
      else if (kind == std::make_pair(97, 7))
        counts[2]++;
      else if (kind == std::make_pair(91, 8))
        counts[3]++;
      else if (kind == std::make_pair(144, 16))
        counts[4]++;
      else if (kind == std::make_pair(10, 500))
        counts[5]++;
      else
        ADD_FAILURE() << "size " << atom.scale << " with colour code " << atom.colorcode;
    }
    // The kinds are compared one by one, since a wrong element could leave the total number of
    // atoms right.
    const expectedentry& e = Expected[n];
    EXPECT_EQ(counts[0], e.hydrogens);
    EXPECT_EQ(counts[1], e.carbons);
    EXPECT_EQ(counts[2], e.nitrogens);
    EXPECT_EQ(counts[3], e.oxygens);
    EXPECT_EQ(counts[4], e.sulfurs);
    EXPECT_EQ(counts[5], e.lonepairs);
  }
}

// Wrong indices in a bond show up as an atom out of range, a broken valence or a stretched bond.
TEST_F(CatalogueEntries, BondsJoinAtomsOfTheirEntryWithFullValencesAtBondLength) {
  for (int n = 0; n < TITLE; n++) {
    SCOPED_TRACE(n);
    molecule3D m(n);
    std::set<std::pair<int, int>> pairs;
    // Sums the bond orders at each atom. The size is fixed, so the assertion below must hold
    // before anything is indexed; the largest molecule has 24 atoms.
    int orders[32] = {};
    ASSERT_LE(m.nbatoms, 32);
    for (int k = 0; k < m.nblinks; k++) {
      SCOPED_TRACE(k);
      const moleculelink& link = m.links[k];
      // The four range checks are fatal because both ends index orders and m.atoms further down.
      ASSERT_GE(link.atom1, 0);
      ASSERT_LT(link.atom1, m.nbatoms);
      ASSERT_GE(link.atom2, 0);
      ASSERT_LT(link.atom2, m.nbatoms);
      EXPECT_NE(link.atom1, link.atom2);
      EXPECT_GE(link.linktype, 1);
      EXPECT_LE(link.linktype, 3);
      // minmax puts the lower index first, so 0-1 and 1-0 count as the same bond; insert reports
      // false for a pair already present.
      EXPECT_TRUE(pairs.insert(std::minmax(link.atom1, link.atom2)).second) << "bond repeated";
      // A bond adds its order at both ends: an ethylene carbon gets 2 from the double bond and 1
      // from each of two hydrogens, 4 in all.
      orders[link.atom1] += link.linktype;
      orders[link.atom2] += link.linktype;
      const shape3D& a = m.atoms[link.atom1];
      const shape3D& b = m.atoms[link.atom2];
      const float length = distance(a.worldorigin, b.worldorigin);
      // Markers sit much closer to their nitrogen than bonded atoms do to one another, so they
      // have a range of their own.
      if (a.colorcode == 500 || b.colorcode == 500) {
        EXPECT_NEAR(length, 106, 5);
      } else {
        EXPECT_GE(length, 280);
        EXPECT_LE(length, 480);
      }
    }
    // Done after all the bonds are summed. An atom that no bond reaches keeps 0 and fails too.
    for (int i = 0; i < m.nbatoms; i++)
      EXPECT_EQ(orders[i], valence(m.atoms[i].colorcode)) << "atom " << i;
  }
}

TEST_F(CatalogueEntries, MethaneIsACarbonAtTheOriginWithFourHydrogensAround) {
  molecule3D m(0);
  ASSERT_EQ(m.nbatoms, 5);
  const shape3D& carbon = m.atoms[0];
  EXPECT_EQ(carbon.scale, 118);
  EXPECT_EQ(carbon.colorcode, 6);
  EXPECT_EQ(carbon.worldorigin.x, 0);
  EXPECT_EQ(carbon.worldorigin.y, 0);
  EXPECT_EQ(carbon.worldorigin.z, 0);
  for (int i = 1; i < 5; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(m.atoms[i].scale, 46);
    EXPECT_EQ(m.atoms[i].colorcode, 1);
    EXPECT_NEAR(distance(m.atoms[i].worldorigin, carbon.worldorigin), 301, 1);
    // Bonds are stored in the order of the hydrogens, so link i - 1 joins the carbon to atom i.
    EXPECT_EQ(m.links[i - 1].atom1, 0);
    EXPECT_EQ(m.links[i - 1].atom2, i);
    EXPECT_EQ(m.links[i - 1].linktype, 1);
  }
  EXPECT_EQ(m.atoms[1].worldorigin.y, 301);  // one hydrogen straight above
}

TEST_F(CatalogueEntries, LonePairMarkersAreSmallSpheresOnANitrogen) {
  // Counted over all the molecules, so that the checks in the loop cannot pass merely because no
  // marker was found.
  int markers = 0;
  for (int n = 0; n < TITLE; n++) {
    SCOPED_TRACE(n);
    molecule3D m(n);
    for (int i = 0; i < m.nbatoms; i++) {
      if (m.atoms[i].colorcode != 500) continue;
      SCOPED_TRACE(i);
      markers++;
      EXPECT_EQ(m.atoms[i].shapetype, SHAPE_SPHERE);
      EXPECT_EQ(m.atoms[i].scale, 10);
      int bonds = 0;
      for (int k = 0; k < m.nblinks; k++) {
        const moleculelink& link = m.links[k];
        if (link.atom1 != i && link.atom2 != i) continue;
        bonds++;
        EXPECT_EQ(link.linktype, 1);
        // Takes whichever end of the bond is not the marker.
        EXPECT_EQ(m.atoms[link.atom1 == i ? link.atom2 : link.atom1].colorcode, 7);
      }
      EXPECT_EQ(bonds, 1);
    }
  }
  EXPECT_EQ(markers, 4);  // two in sulfanilamide, one in each of the next two
}

// The words, rows and depths are described once here and every letter is checked against them.
TEST_F(CatalogueEntries, TitleSceneSpellsFourRowsBetweenThreeProfessors) {
  molecule3D m(TITLE);
  ASSERT_EQ(m.nbatoms, 21);
  EXPECT_EQ(m.nblinks, 0);
  EXPECT_NE(m.links, nullptr);

  // A separate copy built by the same function serves as the reference for all three figures.
  shape3D professor;
  setasprofchimie(professor);
  // Atom index, then x, y and z. The figures take the first index and the last two, with the 18
  // letters between them.
  const int professors[3][4] = {{0, 0, 0, 500}, {19, -700, 0, 0}, {20, 700, 0, 0}};
  for (const auto& p : professors) {
    SCOPED_TRACE(p[0]);
    const shape3D& atom = m.atoms[p[0]];
    EXPECT_EQ(atom.shapetype, SHAPE_PROFCHIMIE);
    EXPECT_EQ(atom.scale, 5);
    EXPECT_EQ(atom.colorcode, 1);
    EXPECT_EQ(atom.worldorigin.x, p[1]);
    EXPECT_EQ(atom.worldorigin.y, p[2]);
    EXPECT_EQ(atom.worldorigin.z, p[3]);
    expectsamemesh(atom, professor);
  }

  // The first letter has a scale of its own, and depth changes by zstep a letter: CALIME runs from
  // z = -200 to 300 and CHIMIE from 300 back to -200.
  struct row {
    const char* word;
    int y, colorcode, scale, firstscale, firstz, zstep;
  };
  const row Rows[4] = {
      {"CALIME", 450, 6, 16, 18, -200, 100},
      {"AIME", 150, 8, 10, 10, 0, 0},
      {"LA", -150, 7, 10, 10, 0, 0},
      {"CHIMIE", -450, 16, 16, 16, 300, -100},
  };
  // Runs on across the rows, as the letters are stored word after word from atom 1.
  int index = 1;
  for (const row& r : Rows) {
    const int length = static_cast<int>(std::strlen(r.word));
    for (int j = 0; j < length; j++, index++) {
      SCOPED_TRACE(index);
      const shape3D& atom = m.atoms[index];
      EXPECT_EQ(atom.shapetype, SHAPE_LETTER);
      EXPECT_EQ(atom.scale, j == 0 ? r.firstscale : r.scale);
      EXPECT_EQ(atom.colorcode, r.colorcode);
      // Six letters span -500 to 500, and the two of LA stand at -100 and 100.
      EXPECT_EQ(atom.worldorigin.x, 200 * j - 100 * (length - 1));  // centred, 200 apart
      EXPECT_EQ(atom.worldorigin.y, r.y);
      EXPECT_EQ(atom.worldorigin.z, r.firstz + r.zstep * j);
      shape3D letter;
      // Letters are numbered from A = 1, so C is 3.
      setasletter(letter, r.word[j] - 'A' + 1);
      expectsamemesh(atom, letter);
    }
  }
  // 1 + 6 + 4 + 2 + 6: the letters end just before the second figure, at 19.
  EXPECT_EQ(index, 19);
}

TEST_F(CatalogueEntries, NumbersOutsideTheCatalogueAreOnlyRecorded) {
  // The first number past the end, the first below zero, one further out, and both extremes of
  // int.
  const int Outside[] = {10, -1, 11, INT_MAX, INT_MIN};
  for (int n : Outside) {
    SCOPED_TRACE(n);
    EXPECT_EQ(cataloguename(n), nullptr);

    // Benzene, with 12 atoms and 12 bonds. The camera is set only afterwards, because building the
    // entry writes ZFIXFACTOR.
    molecule3D built(3);
    XFIXFACTOR = 11;
    YFIXFACTOR = 22;
    ZFIXFACTOR = 33;
    // Kept to show that the very same arrays are still in place after the call, not equal ones
    // built afresh.
    shape3D* atoms = built.atoms;
    moleculelink* links = built.links;
    built.setas(n);
    EXPECT_EQ(built.number, n);
    EXPECT_EQ(built.nbatoms, 12);
    EXPECT_EQ(built.nblinks, 12);
    EXPECT_EQ(built.atoms, atoms);
    EXPECT_EQ(built.links, links);
    // The last atom and the last bond are sampled, so that contents as well as counts are seen to
    // survive.
    EXPECT_EQ(built.atoms[11].nbpoints, 38);
    EXPECT_EQ(built.atoms[11].worldorigin.x, -668);
    EXPECT_EQ(built.links[11].atom2, 11);
    EXPECT_EQ(XFIXFACTOR, 11);
    EXPECT_EQ(YFIXFACTOR, 22);
    EXPECT_EQ(ZFIXFACTOR, 33);

    // As after the next-molecule command's clean-up: the record stays empty.
    built.destroyatoms();
    built.destroymolecule();
    built.setas(n);
    EXPECT_EQ(built.number, n);
    EXPECT_EQ(built.nbatoms, 0);
    EXPECT_EQ(built.nblinks, 0);
    EXPECT_EQ(built.atoms, nullptr);
    EXPECT_EQ(built.links, nullptr);
    EXPECT_EQ(ZFIXFACTOR, 33);
  }
}

// The program's one molecule goes round the catalogue; every mesh is freed exactly once.
TEST_F(CatalogueEntries, OneMoleculeCyclesThroughEveryEntryTwice) {
  molecule3D m(0);
  // Steps 1 to 20 visit entries 1 to 9 and then 0, twice, so the step from the title scene back to
  // methane is covered as well.
  for (int step = 1; step <= 2 * NBCATALOGUE; step++) {
    const int n = step % NBCATALOGUE;
    SCOPED_TRACE(n);
    m.destroyatoms();
    m.destroymolecule();
    // Both pointers must be null before the rebuild, or the old arrays could be lost or freed
    // again.
    ASSERT_EQ(m.atoms, nullptr);
    ASSERT_EQ(m.links, nullptr);
    m.setas(n);
    EXPECT_EQ(m.number, n);
    EXPECT_EQ(m.nbatoms, Expected[n].nbatoms);
    EXPECT_EQ(m.nblinks, Expected[n].nblinks);
    EXPECT_EQ(ZFIXFACTOR, Expected[n].zfixfactor);
    m.generateall();  // touches every point array of every atom
  }
}  // the destructor then releases entry 0 as rebuilt by the last step

}  // namespace
