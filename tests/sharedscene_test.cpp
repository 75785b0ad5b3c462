// Shared-mesh scenes: near atoms drawn as their own meshes would be, middling ones as their coarse
// balls would be, far ones as discs of their colour, hidden ones left out without a pixel
// changing, depth by sort as by rank, Tab and highlight.
#include "molecule/sharedscene.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/loopstate.h"
#include "geometry/camera.h"
#include "geometry/frame.h"
#include "molecule/catalogue.h"
#include "molecule/elements.h"
#include "molecule/meshcache.h"
#include "molecule/molecule3D.h"
#include "render/colortable.h"
#include "render/depthorder.h"
#include "render/displayshared.h"
#include "render/drawframe.h"
#include "shapes/coarsesphere.h"
#include "shapes/pseudosphere.h"
#include "support/headless.h"
#include "support/meshgeometry.h"
#include "support/savedcamera.h"

namespace {

const int NOENTRY = -1;
const int CAMERASTEP = 50;  // what one press of - takes off the camera distance

// A catalogue entry's atoms and bonds as plain data.
void buildfromcatalogue(molecule3D& m, int entry) {
  const catalogueentry& e = Catalogue[entry];
  std::vector<sharedatom> atoms;
  for (int i = 0; i < e.nbatoms; i++) {
    const catalogueatom& row = e.atoms[i];
    const elementrow& element = Elements[row.kind];
    atoms.push_back({static_cast<float>(row.x), static_cast<float>(row.y),
                     static_cast<float>(row.z), element.colorcode, element.spherescale,
                     element.cubesize});
  }
  std::vector<sharedbond> bonds;
  bonds.reserve(e.nblinks);
  for (int i = 0; i < e.nblinks; i++)
    bonds.push_back({e.links[i].atom1, e.links[i].atom2, e.links[i].linktype});
  buildsharedscene(m, atoms, bonds);
}

bool samepixels(BITMAP* a, BITMAP* b) {
  const int rowbytes = a->w * ((bitmap_color_depth(a) + 7) / 8);
  for (int y = 0; y < a->h; y++)
    if (std::memcmp(a->line[y], b->line[y], rowbytes) != 0) return false;
  return true;
}

int count(const std::vector<unsigned char>& looks, int look) {
  int n = 0;
  for (unsigned char l : looks) n += l == look;
  return n;
}

class SharedScene : public ::testing::Test {
 protected:
  savedcamera camera;
  void SetUp() override { resetcamera(); }
};

// Close-ups, where every atom is near and large (the scenes without the tiny lone-pair marker): the
// shared path must give the same pixels as a mesh for each atom, through the same keys (turns, Tab,
// highlight).
struct closeup {
  int entry;
  int nbnearer;      // presses of -
  const char* keys;  // run on both molecules
};

// clang-format off
const closeup CloseUps[] = {
    // entry  nearer  keys
    {3,       14,     ""},                 // benzene filling the screen
    {8,       35,     ""},                 // benzocaine, six atoms behind the eye
    {4,        4,     "8888866"},          // boat, turned
    {3,        6,     "\t"},               // benzene as cubes
    {5,        8,     "\t886\r" "ss"},     // chair as cubes, turned, third atom highlighted
    {4,        6,     "\r" "a" "5"},       // boat, last atom highlighted
    {1,        2,     "\t\t" "99"},        // ethylene, Tab twice: spheres again
    {2,        3,     "0000"},             // acetylene and its triple bond, turned on the screen
};
// clang-format on

TEST_F(SharedScene, NearAtomsDrawnAsTheirOwnMeshesWouldBe) {
  for (int depth : {16, 32}) {
    for (const closeup& c : CloseUps) {
      SCOPED_TRACE("depth " + std::to_string(depth) + ", entry " + std::to_string(c.entry) +
                   ", keys \"" + c.keys + "\"");
      resetcamera();
      molecule3D own(c.entry);
      molecule3D shared(NOENTRY);
      buildfromcatalogue(shared, c.entry);
      loopstate ownstate(own), sharedstate(shared);
      ZFIXFACTOR -= CAMERASTEP * c.nbnearer;
      for (const char* k = c.keys; *k; k++) {
        executecommand(ownstate, static_cast<unsigned char>(*k));
        executecommand(sharedstate, static_cast<unsigned char>(*k));
      }
      scopedbitmap expected(depth), actual(depth);
      drawframe(own, expected.bmp);
      drawframe(shared, actual.bmp);
      EXPECT_EQ(0, count(lastatomlooks(), LOOKDISC)) << "every atom should be near and large";
      EXPECT_EQ(0, count(lastatomlooks(), LOOKCOARSE)) << "every atom should be near and large";
      EXPECT_TRUE(samepixels(expected.bmp, actual.bmp));
      EXPECT_GT(litpixels(actual.bmp), 1000);
    }
  }
}

// One atom alone, far away: a disc in its base colour (red when highlighted), round its centre.
TEST_F(SharedScene, FarAtomIsADiscOfItsBaseColour) {
  struct row {
    int colorcode;
    int distance;  // the camera's
    int highlight;
  };
  // clang-format off
  const row Rows[] = {
      // code  distance  highlight
      {6,      7000,     0},     // carbon, 3 pixels: an octagon
      {6,      20000,    0},     // carbon, 1 pixel: a square
      {8,      6000,     0},     // oxygen, 2.7 pixels
      {1,      3000,     0},     // hydrogen, 2.8 pixels
      {6,      7000,     1000},  // highlighted carbon
      {1,      9000,     1000},  // highlighted hydrogen, a square
  };
  // clang-format on
  for (const row& r : Rows) {
    SCOPED_TRACE("code " + std::to_string(r.colorcode) + " at " + std::to_string(r.distance));
    const elementrow& element = *findelementrow(r.colorcode);
    molecule3D m(NOENTRY);
    buildsharedscene(m, {{0, 0, 0, r.colorcode, element.spherescale, element.cubesize}}, {});
    m.atoms[0].colorcode += r.highlight;
    ZFIXFACTOR = r.distance;
    scopedbitmap canvas(16);
    drawframe(m, canvas.bmp);
    ASSERT_EQ(LOOKDISC, lastatomlooks()[0]);
    const int expected = r.highlight ? makecol(255, 51, 51) : basecolor(r.colorcode);
    EXPECT_EQ(expected, getpixel(canvas.bmp, 400, 300));
    const int reach = 1 + static_cast<int>(200 * 0.9f * element.spherescale / r.distance);
    int lit = 0;
    for (int y = 0; y < 600; y++)
      for (int x = 0; x < 800; x++) {
        const int p = getpixel(canvas.bmp, x, y);
        if (p == 0) continue;
        lit++;
        EXPECT_EQ(expected, p) << x << ", " << y;
        EXPECT_LE(std::abs(x - 400), reach) << x << ", " << y;
        EXPECT_LE(std::abs(y - 300), reach) << x << ", " << y;
      }
    EXPECT_GE(lit, 1);
  }
}

// One atom alone, its camera set so that its silhouette lies just inside or outside a bound.
struct bandrow {
  int colorcode;
  float bound;  // LODPIXELS or EXACTPIXELS
  float part;   // the silhouette as a part of the bound
  int look;
};

// clang-format off
const bandrow BandRows[] = {
    // code  bound        part   look
    {6,      LODPIXELS,   0.98f, LOOKDISC},
    {6,      LODPIXELS,   1.02f, LOOKCOARSE},
    {6,      EXACTPIXELS, 0.98f, LOOKCOARSE},
    {6,      EXACTPIXELS, 1.02f, LOOKMESH},
    {1,      LODPIXELS,   1.02f, LOOKCOARSE},  // hydrogen, the smallest ball
    {8,      EXACTPIXELS, 0.98f, LOOKCOARSE},
};
// clang-format on

TEST_F(SharedScene, LooksChangeAtTheirBounds) {
  EXPECT_EQ(4.0f, LODPIXELS);
  EXPECT_EQ(6.5f, EXACTPIXELS);
  for (const bandrow& r : BandRows) {
    SCOPED_TRACE("code " + std::to_string(r.colorcode) + ", " + std::to_string(r.part) + " of " +
                 std::to_string(r.bound) + " pixels");
    const elementrow& element = *findelementrow(r.colorcode);
    molecule3D m(NOENTRY);
    buildsharedscene(m, {{0, 0, 0, r.colorcode, element.spherescale, element.cubesize}}, {});
    const float outer = m.sharedmeshes->meshof(m.atoms[0], 0).outerradius;
    ZFIXFACTOR = static_cast<int>(std::lround(FOCALFACTOR * outer / (r.part * r.bound)));
    scopedbitmap canvas(16);
    drawframe(m, canvas.bmp);
    const float silhouette = silhouettepixels(m.atoms[0], m.sharedmeshes->meshof(m.atoms[0], 0));
    EXPECT_NEAR(r.part * r.bound, silhouette, 0.01f);
    EXPECT_EQ(r.look, lastatomlooks()[0]);
  }
}

// An atom in the middle band, turned, plain and highlighted, as balls of few faces of its own
// would be drawn: the same pixels, in its outline colour and fill tone only, and not the full
// ball's.
TEST_F(SharedScene, MiddlingAtomIsDrawnAsItsCoarseBall) {
  const elementrow& c = Elements[ELEMENT_C];
  const elementrow& o = Elements[ELEMENT_O];
  const std::vector<sharedatom> atoms = {
      {-300, 100, 0, c.colorcode, c.spherescale, c.cubesize},
      {250, -100, 0, o.colorcode, o.spherescale, o.cubesize},
  };
  for (const char* keys : {"", "8886",
                           "\r"
                           "s"}) {
    SCOPED_TRACE(std::string("keys \"") + keys + "\"");
    ZFIXFACTOR = 3400;  // the carbon about 6 pixels from centre to rim, the oxygen about 5
    molecule3D shared(NOENTRY), coarse(NOENTRY), full(NOENTRY);
    buildsharedscene(shared, atoms, {});
    coarse.init(2, 0);
    full.init(2, 0);
    for (int i = 0; i < 2; i++) {
      setascoarsesphere(coarse.atoms[i], atoms[i].spherescale);
      setaspseudosphere(full.atoms[i], atoms[i].spherescale);
      for (molecule3D* own : {&coarse, &full}) {
        own->atoms[i].setoriginworldcoords(atoms[i].x, atoms[i].y, atoms[i].z);
        own->atoms[i].colorcode = atoms[i].colorcode;
      }
    }
    loopstate sharedstate(shared), coarsestate(coarse), fullstate(full);
    for (const char* k = keys; *k; k++)
      for (loopstate* state : {&sharedstate, &coarsestate, &fullstate})
        executecommand(*state, static_cast<unsigned char>(*k));
    scopedbitmap drawn(16), expected(16), fullballs(16);
    drawframe(shared, drawn.bmp);
    ASSERT_EQ(LOOKCOARSE, lastatomlooks()[0]);
    ASSERT_EQ(LOOKCOARSE, lastatomlooks()[1]);
    drawframe(coarse, expected.bmp);
    drawframe(full, fullballs.bmp);
    EXPECT_TRUE(samepixels(expected.bmp, drawn.bmp));
    EXPECT_FALSE(samepixels(fullballs.bmp, drawn.bmp));
    std::vector<int> tones;
    for (int i = 0; i < shared.nbatoms; i++) {
      tones.push_back(basecolor(shared.atoms[i].colorcode));
      tones.push_back(basecolor(shared.atoms[i].colorcode) - makecol(15, 15, 20));
    }
    std::vector<int> seen(tones.size(), 0);
    for (int y = 0; y < 600; y++)
      for (int x = 0; x < 800; x++) {
        const int p = getpixel(drawn.bmp, x, y);
        if (p == 0) continue;
        const auto found = std::find(tones.begin(), tones.end(), p);
        ASSERT_NE(tones.end(), found) << x << ", " << y;
        seen[found - tones.begin()]++;
      }
    for (size_t t = 0; t < tones.size(); t++) EXPECT_GT(seen[t], 0) << "tone " << t;
  }
}

// An atom wholly behind a near one, and their bond under it, are passed over; the picture stays
// the one drawn with everything.
TEST_F(SharedScene, HiddenAtomsAndBondsArePassedOverWithoutChangingAPixel) {
  const elementrow& c = Elements[ELEMENT_C];
  const elementrow& h = Elements[ELEMENT_H];
  const std::vector<sharedatom> atoms = {
      {0, 0, -2000, c.colorcode, c.spherescale, c.cubesize},  // near, large
      {0, 0, 0, h.colorcode, h.spherescale, h.cubesize},      // behind it
      {900, 0, 0, h.colorcode, h.spherescale, h.cubesize},    // beside it, seen
  };
  const std::vector<sharedbond> bonds = {{0, 1, 1}, {1, 2, 1}};
  for (const char* keys : {"", "\t", "00"}) {
    SCOPED_TRACE(std::string("keys \"") + keys + "\"");
    ZFIXFACTOR = 2500;
    molecule3D m(NOENTRY);
    buildsharedscene(m, atoms, bonds);
    loopstate state(m);
    for (const char* k = keys; *k; k++) executecommand(state, static_cast<unsigned char>(*k));
    scopedbitmap skipped(16), full(16);
    drawframe(m, skipped.bmp);
    EXPECT_EQ(LOOKHIDDEN, lastatomlooks()[1]);
    EXPECT_NE(LOOKHIDDEN, lastatomlooks()[2]);
    m.sharedmeshes->skiphidden = false;
    drawframe(m, full.bmp);
    EXPECT_NE(LOOKHIDDEN, lastatomlooks()[1]);
    EXPECT_TRUE(samepixels(full.bmp, skipped.bmp));
  }
}

// The draw order from ranks: rank 0, 1, ..., index order within a rank.
std::vector<int> orderbyrank(const molecule3D& m) {
  std::vector<int> rank(m.nbatoms), order;
  rankbydepth(m, rank.data());
  for (int r = 0; r < m.nbatoms; r++)
    for (int j = 0; j < m.nbatoms; j++)
      if (rank[j] == r) order.push_back(j);
  return order;
}

TEST(DepthOrder, SortGivesTheRankOrderWithTiesAndNaN) {
  const float NaN = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<std::vector<float>> Depths = {
      {},
      {5},
      {1, 2, 3},
      {3, 2, 1},
      {2, 2, 2, 1, 2},
      {0.0f, -0.0f, 0.0f},
      {NaN},
      {NaN, NaN, NaN},
      {5, NaN, 3},  // NaN ties with the farthest
      {NaN, 3, 5, NaN, 5, 1},
      {inf, NaN, -inf, 7, inf},
      {-inf, NaN, -inf},
  };
  std::vector<std::vector<float>> cases = Depths;
  unsigned seed = 7;  // and larger lists, past the catalogue's size, with many ties
  for (int n : {40, 333}) {
    std::vector<float> depths;
    for (int i = 0; i < n; i++) {
      seed = seed * 1103515245u + 12345u;
      const int pick = (seed >> 16) % 23;
      depths.push_back(pick == 0 ? NaN : static_cast<float>(pick % 9) * 100.0f - 300.0f);
    }
    cases.push_back(depths);
  }
  std::vector<float> spread;  // depths differing in every byte, of both signs, and some ties
  for (int i = 0; i < 3000; i++) {
    seed = seed * 1103515245u + 12345u;
    spread.push_back(i % 7 == 6 ? spread[i / 2] : static_cast<float>(seed) / 1e5f - 2e4f);
  }
  cases.push_back(spread);
  for (const std::vector<float>& depths : cases) {
    SCOPED_TRACE(::testing::PrintToString(depths));
    molecule3D m(NOENTRY);
    m.init(static_cast<int>(depths.size()), 0);
    for (int i = 0; i < m.nbatoms; i++) m.atoms[i].alignedorigin.z = depths[i];
    std::vector<depthentry> sorted;
    sortbydepth(m, sorted);
    std::vector<int> order;
    order.reserve(sorted.size());
    for (const depthentry& e : sorted) order.push_back(e.index);
    EXPECT_EQ(orderbyrank(m), order);
  }
}

// Tab swaps kinds both ways through the key command, builds no mesh, and adds none to the cache.
TEST_F(SharedScene, TabSwapsKindsWithoutBuildingMeshes) {
  molecule3D m(NOENTRY);
  buildfromcatalogue(m, 6);  // sulfanilamide: five elements and the lone-pair marker
  loopstate state(m);
  const size_t nbmeshes = m.sharedmeshes->meshes.size();
  EXPECT_EQ(18u, nbmeshes);  // a sphere, its coarse ball and a cube for each of six elements
  for (int expected : {SHAPE_CUBE, SHAPE_SPHERE, SHAPE_CUBE}) {
    executecommand(state, KEYTAB);
    for (int i = 0; i < m.nbatoms; i++) {
      EXPECT_EQ(expected, m.atoms[i].shapetype) << "atom " << i;
      EXPECT_TRUE(hasnoarrays(m.atoms[i])) << "atom " << i;
      EXPECT_EQ(expected, m.sharedmeshes->meshof(m.atoms[i], i).shapetype) << "atom " << i;
    }
    EXPECT_EQ(nbmeshes, m.sharedmeshes->meshes.size());
  }
}

// Enter highlights atom 1 in red, near (its mesh) or far (its disc); Enter again takes it off.
TEST_F(SharedScene, HighlightDrawsTheAtomRed) {
  for (int distance : {800, 30000}) {
    SCOPED_TRACE("camera at " + std::to_string(distance));
    molecule3D m(NOENTRY);
    buildfromcatalogue(m, 0);  // methane: atom 1 is its carbon
    ZFIXFACTOR = distance;
    loopstate state(m);
    auto nbred = [&]() {
      scopedbitmap canvas(16);
      const int red = makecol(255, 51, 51);  // once the depth is set
      drawframe(m, canvas.bmp);
      int n = 0;
      for (int y = 0; y < 600; y++)
        for (int x = 0; x < 800; x++) n += getpixel(canvas.bmp, x, y) == red;
      return n;
    };
    EXPECT_EQ(0, nbred());
    executecommand(state, KEYENTER);
    EXPECT_GT(nbred(), 0);
    executecommand(state, KEYENTER);
    EXPECT_EQ(0, nbred());
  }
}

}  // namespace
