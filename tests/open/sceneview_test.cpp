// The style and colour tables, each style's drawing on a memory bitmap (the cartoon's ribbon in
// the colour schemes), hidden waters and hydrogens, the highlight's mark, the framing of the shown
// atoms and the first view again.
#include "front/sceneview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/loopstate.h"
#include "app/selection.h"
#include "chemistry/elementdata.h"
#include "chemistry/moleculereader.h"
#include "geometry/camera.h"
#include "molecule/catalogue.h"
#include "molecule/colourschemes.h"
#include "molecule/meshcache.h"
#include "molecule/periodictable.h"
#include "render/atompick.h"
#include "render/colortable.h"
#include "render/displayshared.h"
#include "render/drawframe.h"
#include "render/drawstyles.h"
#include "render/highlightmark.h"
#include "render/statusband.h"
#include "support/chemicalatoms.h"
#include "support/headless.h"

namespace {

// The checks are EXPECT, since ASSERT can't be used in a function that returns a value. A failed
// read is therefore reported, and the caller still gets a record of whatever was read.
scenerecord readfixture(const std::string& name) {
  moleculereader reader;
  chemicalmolecule molecule;
  EXPECT_TRUE(reader.open(std::string(FIXTURES) + "/" + name)) << reader.reason;
  EXPECT_EQ(reader.readnext(molecule), READ_MOLECULE) << reader.reason;
  return convertmolecule(molecule, name);
}

// A carbon and an oxygen 6 Å apart across the screen, bonded, and a sodium ion above them alone.
scenerecord makebondandion() {
  // The box runs from -3 to 3 in x and 0 to 3 in y, so its centre is (0, 1.5, 0). The bonded pair
  // ends up 1.5 Å below the centre and the ion 1.5 Å above, all at one depth.
  chemicalmolecule m;
  m.atoms = {makeatom(6, -3, 0, 0), makeatom(8, 3, 0, 0), makeatom(11, 0, 3, 0)};
  m.bonds = {{0, 1, 1}};
  return convertmolecule(m, "pair");
}

// The record shown through a view of these choices, unturned, and drawn once; without the depth
// cue (its own test is litpicture's), so that a lit atom's colour does not hang on its depth.
class shownscene {
 public:
  // Sixteen bits a pixel, as getr16, getg16 and getb16 expect when the tests take a colour apart.
  scopedbitmap frame{16};
  molecule3D molecule{-1};
  sceneview view;

  shownscene(const scenerecord& record, const viewchoices& choices) {
    resetcamera();
    view.choices = choices;
    view.light.depthcue = false;
    view.show(record, molecule);
    draw();
  }
  void draw() { view.draw(molecule, frame.bmp); }
  int at(int atom) const {
    return getpixel(frame.bmp, static_cast<int>(molecule.atoms[atom].screenorigin.x),
                    static_cast<int>(molecule.atoms[atom].screenorigin.y));
  }
  // How many pixels show one of these atoms, as a click would find them.
  int countof(const std::vector<int>& atoms) const {
    int n = 0;
    for (int y = 0; y < FRAMEHEIGHT; y++)
      for (int x = 0; x < FRAMEWIDTH; x++)
        n += std::count(atoms.begin(), atoms.end(), view.findatom(molecule, x, y)) > 0;
    return n;
  }
  int count(int color) const {
    int n = 0;
    for (int y = 0; y < FRAMEHEIGHT; y++)
      for (int x = 0; x < FRAMEWIDTH; x++)
        if (getpixel(frame.bmp, x, y) == color) n++;
    return n;
  }
};

// Waters and hydrogens are left as viewchoices sets them, so the record's content decides them
// unless the test writes them afterwards.
viewchoices choose(int style, int colours = COLOURSELEMENT) {
  viewchoices c;
  c.style = style;
  c.colours = colours;
  return c;
}

// Straight-line distance over the three channels: {255, 0, 0} and {255, 0, 60} are 60 apart, black
// and white about 442.
float rgbdistance(const rgbcolor& a, const rgbcolor& b) {
  return std::sqrt(
      float((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b)));
}

rgbcolor rgbof(int pixel) { return {getr16(pixel), getg16(pixel), getb16(pixel)}; }

// A lit pixel is its atom's colour shaded and dithered: near it where the surface faces the eye.
float distancefrom(int pixel, int colorcode) {
  return rgbdistance(rgbof(pixel), lookupcolor(colorcode));
}

// A copy taken row by row, so pixel (x, y) is at y * w + x. It stays as it was when the same
// bitmap is drawn again, which the before and after comparisons rely on.
std::vector<int> pixelsof(BITMAP* bmp) {
  std::vector<int> pixels;
  for (int y = 0; y < bmp->h; y++)
    for (int x = 0; x < bmp->w; x++) pixels.push_back(getpixel(bmp, x, y));
  return pixels;
}

// Colours as the table holds them, before lookupcolor raises low channels: oxygen's green is 0x0D
// here but at least 16 when looked up for drawing.
struct cpkcase {
  int atomicnumber;
  rgbcolor color;
};

// clang-format off
const cpkcase CpkCases[] = {
    {1,  {0xFF, 0xFF, 0xFF}}, {6,  {0x90, 0x90, 0x90}}, {7,  {0x30, 0x50, 0xF8}},
    {8,  {0xFF, 0x0D, 0x0D}}, {16, {0xFF, 0xFF, 0x30}}, {15, {0xFF, 0x80, 0x00}},
    {17, {0x1F, 0xF0, 0x1F}}, {26, {0xE0, 0x66, 0x33}}, {79, {0xFF, 0xD1, 0x23}},
};
// clang-format on

}  // namespace

TEST(ColourTables, EveryRowIsItsElementWithTheJmolColour) {
  // Two tables are asked for the same atomic number and must agree on the symbol, so an element
  // out of place in either one shows.
  for (int z = 1; z <= NBELEMENTS; z++)
    EXPECT_EQ(findperiodicrow(z).symbol, findelement(z).symbol) << z;
  for (const cpkcase& c : CpkCases) {
    const rgbcolor* shown = findschemecolour(elementcolourcode(c.atomicnumber));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->r, c.color.r) << c.atomicnumber;
    EXPECT_EQ(shown->g, c.color.g) << c.atomicnumber;
    EXPECT_EQ(shown->b, c.color.b) << c.atomicnumber;
  }
  EXPECT_FLOAT_EQ(findperiodicrow(6).vdwradius, 1.70f);
  // Neither 0 nor 200 is an element of the table. The addresses are compared, so both must give
  // one shared fallback row.
  EXPECT_EQ(&findperiodicrow(0), &findperiodicrow(200));
}

TEST(ColourTables, SchemeCodesAreTheirOwnAndTurnRedWhenHighlighted) {
  // The reference red comes from a catalogue code, so scheme codes are held to the same highlight
  // as the catalogue's atoms.
  const rgbcolor red = lookupcolor(HIGHLIGHT + 6);
  std::vector<int> codes;
  // Starts at 0: an atom of unknown element needs a scheme code as well.
  for (int z = 0; z <= NBELEMENTS; z++) codes.push_back(elementcolourcode(z));
  for (int k = 0; k < NBCHAINCOLOURS; k++) codes.push_back(chaincolourcode(k));
  for (char s : {'H', 'E', 'L'}) codes.push_back(structurecolourcode(s));
  for (int code : codes) {
    // If a scheme code were also an element row's code, looking up a colour by code alone would be
    // ambiguous between the two tables.
    EXPECT_EQ(findelementrow(code), nullptr) << code;
    EXPECT_NE(findschemecolour(code), nullptr) << code;
    // Adding HIGHLIGHT must leave the scheme's range, or a selected atom would be found in the
    // table again and keep its ordinary colour.
    EXPECT_EQ(findschemecolour(code + HIGHLIGHT), nullptr) << code;
    const rgbcolor highlighted = lookupcolor(code + HIGHLIGHT);
    EXPECT_EQ(highlighted.r, red.r);
    EXPECT_EQ(highlighted.g, red.g);
    EXPECT_EQ(highlighted.b, red.b);
  }
  // Chains beyond the last colour start again from the first.
  EXPECT_EQ(chaincolourcode(NBCHAINCOLOURS), chaincolourcode(0));
  // Channels too low for the face shade's subtraction are lifted, the rest kept.
  const rgbcolor oxygen = lookupcolor(elementcolourcode(8));
  // The table has oxygen at red 255 and green 13. The red comes back unchanged and the green
  // raised to somewhere from 16 to 23.
  EXPECT_EQ(oxygen.r, 0xFF);
  EXPECT_GE(oxygen.g, 16);
  EXPECT_LT(oxygen.g, 24);
}

TEST(ColourTables, TheFirstDozenChainsAndTheStructuresAreWellApart) {
  const rgbcolor red = lookupcolor(HIGHLIGHT);
  for (int a = 0; a < NBCHAINCOLOURS; a++) {
    // A chain too near the highlight's red would look selected, so each chain colour is measured
    // against it as well as against the other chains.
    EXPECT_GT(rgbdistance(Chaincolours[a], red), 60) << a;
    for (int b = a + 1; b < NBCHAINCOLOURS; b++)
      EXPECT_GT(rgbdistance(Chaincolours[a], Chaincolours[b]), 60) << a << " " << b;
  }
  // The three structure colours are compared with each other only, not with the highlight's red.
  for (int a = 0; a < 3; a++)
    for (int b = a + 1; b < 3; b++)
      EXPECT_GT(rgbdistance(Structurecolours[a], Structurecolours[b]), 60);
}

TEST(ColourTables, NamesFindTheirRows) {
  // A round trip from name to index. Two rows of the same name would fail, since the name can give
  // back only one of them.
  for (int k = 0; k < NBSTYLES; k++) EXPECT_EQ(findstyle(Styles[k].name), k);
  for (int k = 0; k < NBCOLOURSCHEMES; k++) EXPECT_EQ(findcolourscheme(Colourschemenames[k]), k);
  // Names match by exact case, and an unknown name gives -1.
  EXPECT_EQ(findstyle("Spacefill"), -1);
  EXPECT_EQ(findcolourscheme("cpk"), -1);
}

TEST(SceneLook, DefaultsComeFromTheContentUntilChosen) {
  const scenerecord ethanol = readfixture("ethanol.sdf");
  // Untouched choices leave each part of the look to the record. Whether it has a polymer chain is
  // worked out by the caller and passed in.
  const scenelook small = resolvelook(viewchoices(), ethanol, haspolymerchain(ethanol));
  EXPECT_EQ(small.style, STYLEBALLANDSTICK);
  EXPECT_EQ(small.colours, COLOURSELEMENT);
  EXPECT_TRUE(small.waters);
  EXPECT_TRUE(small.hydrogens);
  // A 26-residue chain: a cartoon with its waters hidden.
  const scenerecord peptide = readfixture("peptide-ligand.pdb");
  const scenelook protein = resolvelook(viewchoices(), peptide, haspolymerchain(peptide));
  EXPECT_EQ(protein.style, STYLECARTOON);
  EXPECT_FALSE(protein.waters);

  chemicalmolecule big;
  // The <= makes one atom more than HYDROGENSHOWNATOMS, the smallest record over the limit. All
  // are hydrogens, two Å apart.
  for (int i = 0; i <= HYDROGENSHOWNATOMS; i++) big.atoms.push_back(makeatom(1, i * 2.0, 0, 0));
  const scenerecord bigrecord = convertmolecule(big, "big");
  EXPECT_FALSE(resolvelook(viewchoices(), bigrecord, haspolymerchain(bigrecord)).hydrogens);
  // A choice made outright wins over the content: hydrogens set to 1 are shown in the very record
  // whose size hid them just above.
  viewchoices chosen = choose(STYLEWIREFRAME, COLOURSCHAIN);
  chosen.hydrogens = 1;
  chosen.waters = 0;
  const scenelook look = resolvelook(chosen, bigrecord, haspolymerchain(bigrecord));
  EXPECT_EQ(look.style, STYLEWIREFRAME);
  EXPECT_EQ(look.colours, COLOURSCHAIN);
  EXPECT_TRUE(look.hydrogens);
  EXPECT_FALSE(look.waters);
}

TEST(SceneLook, WatersAreTheirResiduesOrLoneOxygensOfAPolymer) {
  const scenerecord record = readfixture("twochains.pdb");
  const std::vector<unsigned char> waters = findwaters(record, false);
  // The size is asserted first because the loop indexes up to 36. The last three atoms, 34 to 36,
  // are the waters, and no oxygen of the chains may be taken for one.
  ASSERT_EQ(waters.size(), 37u);
  for (int i = 0; i < 37; i++) EXPECT_EQ(waters[i], i >= 34 ? 1 : 0) << i;

  chemicalmolecule m;
  // One oxygen for each case: alone without a residue, named WAT, named DOD, and bonded to the
  // carbon 1.2 Å away.
  m.atoms = {makeatom(8, 0, 0, 0), makeatom(8, 5, 0, 0, "WAT"), makeatom(8, 9, 0, 0, "DOD"),
             makeatom(8, 13, 0, 0), makeatom(6, 14.2, 0, 0)};
  m.bonds = {{3, 4, 1}};
  const scenerecord lone = convertmolecule(m, "lone");
  // Only the first atom changes with the flag. An unnamed, unbonded oxygen is a water in a polymer
  // and may be anything elsewhere; the bonded one is a water in neither case.
  EXPECT_EQ(findwaters(lone, false), (std::vector<unsigned char>{0, 1, 1, 0, 0}));
  EXPECT_EQ(findwaters(lone, true), (std::vector<unsigned char>{1, 1, 1, 0, 0}));

  viewchoices hide;
  hide.waters = 0;
  hide.hydrogens = 0;
  // Hidden on two grounds at once, so an atom must pass both tests to be shown.
  const std::vector<unsigned char> shown =
      findshownatoms(record, resolvelook(hide, record, haspolymerchain(record)));
  int nbhydrogens = 0, nbshown = 0;
  for (size_t i = 0; i < shown.size(); i++) {
    if (record.atoms[i].colorcode == 1) nbhydrogens++;
    nbshown += shown[i];
    if (record.atoms[i].colorcode == 1 || waters[i]) {
      EXPECT_EQ(shown[i], 0) << i;
    }
  }
  EXPECT_EQ(nbhydrogens, 16);
  // Of 37 atoms, 16 hydrogens and 3 waters go and 18 stay. The plain subtraction works because
  // none of the three waters is a hydrogen atom.
  EXPECT_EQ(nbshown, 37 - 16 - 3);
}

// Whether a pixel's colour is of a class: 'r' what a user would call red, 'u' blue; at any shade,
// 'p' the helix's pink, 'b' the first chain's blue, 'o' the second chain's orange.
bool isofclass(int r, int g, int b, char hue) {
  // Red and blue use fixed levels, the ribbon colours mostly ratios, so that shading keeps the
  // class: (200, 80, 120) is 'p', and so is the darker (104, 40, 60), where 40 < 52 and 60 > 34.
  switch (hue) {
    case 'r': return r > 200 && g < 60 && b < 60;
    case 'u': return b > 200 && r < 80 && g < 80;
    case 'p': return r > 100 && g < r / 2 && b > r / 3 && b < r;
    case 'b': return b > 100 && r < b * 2 / 3 && g < b;
    // Reached by 'o' and by any letter not listed, so a mistyped class counts orange.
    default: return r > 100 && g > r / 3 && g < r * 3 / 4 && b < r / 4;
  }
}

// A 16-bit pixel keeps only five or six bits of a channel, so the colours are sorted by range and
// not compared exactly.
int countclass(const shownscene& scene, char hue) {
  int n = 0;
  for (int y = 0; y < FRAMEHEIGHT; y++)
    for (int x = 0; x < FRAMEWIDTH; x++) {
      const int p = getpixel(scene.frame.bmp, x, y);
      if (isofclass(getr16(p), getg16(p), getb16(p), hue)) n++;
    }
  return n;
}

TEST(SceneLook, DeuteriumIsAHydrogenAndDODAWater) {
  const scenerecord record = readfixture("heavywater.pdb");
  ASSERT_EQ(record.atoms.size(), 4u);
  EXPECT_EQ(findwaters(record, false), (std::vector<unsigned char>{1, 1, 1, 0}));
  viewchoices hide;
  hide.hydrogens = 0;
  // Only the hydrogens are turned off. The water's oxygen at 0 therefore stays while the
  // deuteriums at 1 and 2 go, although all three are marked as water.
  EXPECT_EQ(findshownatoms(record, resolvelook(hide, record, haspolymerchain(record))),
            (std::vector<unsigned char>{1, 0, 0, 1}));
}

TEST(StyleDrawing, OxygenIsRedByElementAndBlueInMolspinsPalette) {
  const scenerecord ethanol = readfixture("ethanol.sdf");
  // By element oxygen is (255, 13, 13), which is class 'r'. Each picture must also have none of
  // the other class, so a mixture of the two palettes fails.
  shownscene element(ethanol, choose(STYLEBALLANDSTICK, COLOURSELEMENT));
  EXPECT_GT(countclass(element, 'r'), 50);
  EXPECT_EQ(countclass(element, 'u'), 0);
  shownscene molspin(ethanol, choose(STYLEBALLANDSTICK, COLOURSMOLSPIN));
  EXPECT_EQ(countclass(molspin, 'r'), 0);
  EXPECT_GT(countclass(molspin, 'u'), 50);
}

TEST(StyleDrawing, MolspinsPaletteDrawsTheCatalogueMoleculeAsTheViewerDoes) {
  const scenerecord benzene = readfixture("catalogue-benzene.sdf");
  shownscene fromfile(benzene, choose(STYLEBALLANDSTICK, COLOURSMOLSPIN));
  // The view fitted a camera distance of its own. The catalogue's is put in its place and the
  // frame drawn again, so that both pictures are seen from the same distance.
  ZFIXFACTOR = Catalogue[3].zfixfactor;
  fromfile.draw();
  scopedbitmap fromcatalogue(16);
  molecule3D catalogue(3);
  drawframe(catalogue, fromcatalogue.bmp);
  EXPECT_EQ(pixelsof(fromfile.frame.bmp), pixelsof(fromcatalogue.bmp));
}

TEST(StyleDrawing, TwoChainsDifferByChain) {
  const scenerecord record = readfixture("twochains.pdb");
  shownscene scene(record, choose(STYLEBALLANDSTICK, COLOURSCHAIN));
  // The first carbon of each chain that the frame shows on top at its centre.
  int first[2] = {-1, -1};
  for (int i = 0; i < scene.molecule.nbatoms; i++) {
    const int chain = record.labels[record.facts[i].chain] == "A" ? 0 : 1;
    const int x = static_cast<int>(scene.molecule.atoms[i].screenorigin.x);
    const int y = static_cast<int>(scene.molecule.atoms[i].screenorigin.y);
    if (record.facts[i].residue >= 0 && record.labels[record.facts[i].residue] == "HOH") continue;
    if (first[chain] < 0 && scene.view.findatom(scene.molecule, x, y) == i) first[chain] = i;
  }
  ASSERT_GE(first[0], 0);
  ASSERT_GE(first[1], 0);
  // Each centre, facing the eye, shows its chain's colour, the light's highlight near it.
  const int a = scene.at(first[0]), b = scene.at(first[1]);
  EXPECT_NE(a, b);
  EXPECT_LT(rgbdistance(rgbof(a), Chaincolours[0]), 60);
  EXPECT_LT(rgbdistance(rgbof(b), Chaincolours[1]), 60);
  EXPECT_GT(rgbdistance(rgbof(a), Chaincolours[1]), 150);
  EXPECT_GT(rgbdistance(rgbof(b), Chaincolours[0]), 150);
}

TEST(StyleDrawing, SpacefillAtomsAreLargerThanBallAndStickAtTheSameCamera) {
  const scenerecord ethanol = readfixture("ethanol.sdf");
  for (int scheme : {COLOURSELEMENT, COLOURSMOLSPIN}) {
    SCOPED_TRACE(Colourschemenames[scheme]);
    shownscene scene(ethanol, choose(STYLEBALLANDSTICK, scheme));
    const int balls = litpixels(scene.frame.bmp);
    scene.view.choices.style = STYLESPACEFILL;
    scene.view.restyle(ethanol, scene.molecule, 0);
    scene.draw();
    EXPECT_GT(litpixels(scene.frame.bmp), 2 * balls);
    if (scheme == COLOURSMOLSPIN) {
      // No bond lines: the grey of a bond is nowhere.
      EXPECT_EQ(scene.count(makecol(240, 240, 240)), 0);
      continue;
    }
    // No bonds: every lit pixel shows an atom whose ball its ray (or a neighbour's, for the
    // rounding at the rim) meets.
    auto meets = [&](const shape3D& s, float radius, float px, float py) {
      const float dx = (px - SCREENCENTREX) / FOCALFACTOR, dy = (SCREENCENTREY - py) / FOCALFACTOR;
      const point_3D& c = s.alignedorigin;
      const float dc = dx * c.x + dy * c.y + c.z, dd = dx * dx + dy * dy + 1;
      return dc * dc - dd * (c.x * c.x + c.y * c.y + c.z * c.z - radius * radius) >= 0;
    };
    int outside = 0;
    for (int y = 0; y < FRAMEHEIGHT; y++)
      for (int x = 0; x < FRAMEWIDTH; x++) {
        const int atom = scene.view.findatom(scene.molecule, x, y);
        if (atom < 0) continue;
        const shape3D& s = scene.molecule.atoms[atom];
        const float r = scene.molecule.sharedmeshes->meshof(s, atom).outerradius;
        bool met = false;
        for (int dy = 0; dy < 3 && !met; dy++)
          for (int dx = 0; dx < 3 && !met; dx++) met = meets(s, r, x + dx - 0.5f, y + dy - 0.5f);
        if (!met) outside++;
      }
    EXPECT_EQ(outside, 0);
  }
}

TEST(StyleDrawing, SmallSpaceFillingBallsBehindANearerOneArePaintedNowhere) {
  // A row of carbons straight away from the eye behind a sulfur (wider than a carbon), the whole
  // small in a wide box; through the painter's sweep, which the molspin scheme draws with.
  chemicalmolecule m;
  m.atoms = {makeatom(16, 0, 0, 5), makeatom(6, -60, 0, 0), makeatom(6, 60, 0, 0)};  // z to the eye
  for (int k = -4; k <= 4; k++) m.atoms.push_back(makeatom(6, 0, 0, k));
  shownscene scene(convertmolecule(m, "row"), choose(STYLESPACEFILL, COLOURSMOLSPIN));
  const std::vector<unsigned char>& looks = lastatomlooks();
  EXPECT_EQ(looks[0], LOOKDISC);
  EXPECT_EQ(looks[1], LOOKDISC);
  for (size_t i = 3; i < looks.size(); i++) EXPECT_EQ(looks[i], LOOKHIDDEN) << i;
  const int front = scene.at(0);
  EXPECT_TRUE(front == basecolor(16) || front == basecolor(16) - makecol(15, 15, 20)) << front;
  const point_2D& o = scene.molecule.atoms[0].screenorigin;
  EXPECT_EQ(findatomat(scene.molecule, static_cast<int>(o.x), static_cast<int>(o.y)), 0);
  // The side carbons are painted whole: as many pixels as their disc holds, within its rim.
  const float r = silhouettepixels(scene.molecule.atoms[1],
                                   scene.molecule.sharedmeshes->meshof(scene.molecule.atoms[1], 1));
  ASSERT_GT(r, 2.0f);
  const int carbonpixels =
      scene.count(basecolor(6)) + scene.count(basecolor(6) - makecol(15, 15, 20));
  EXPECT_NEAR(carbonpixels, 2 * 3.14159f * r * r, 2 * 3.14159f * 2 * r);
}

// A small hydrogen and a large caesium apart on the screen, the camera fixed by four carbons (z
// points at the eye).
scenerecord makehydrogenandcaesium(double caesiumz) {
  // The carbons set the box at 20 Å wide and z from -4 to 4. The tests put the caesium at -3 and
  // at 3.5, both inside, so the centre and the hydrogen's place are the same in both scenes.
  chemicalmolecule m;
  m.atoms = {makeatom(1, -4, 0, 3), makeatom(55, 2, 0, caesiumz)};
  for (double x : {-10.0, 10.0})
    for (double z : {-4.0, 4.0}) m.atoms.push_back(makeatom(6, x, 0, z));
  return convertmolecule(m, "pair");
}

TEST(StyleDrawing, ASpaceFillingBallThatNeedsItsMeshBehindADiscDrawsTheFrameAsBefore) {
  // Caesium behind: the sweep paints the hydrogen, meets the caesium, takes its paint off and
  // draws the frame farthest first. Caesium in front: the sweep stops at once. The painter's
  // sweep draws the molspin scheme.
  shownscene behind(makehydrogenandcaesium(-3), choose(STYLESPACEFILL, COLOURSMOLSPIN));
  ASSERT_EQ(lastatomlooks()[0], LOOKDISC);
  ASSERT_EQ(lastatomlooks()[1], LOOKMESH);
  shownscene infront(makehydrogenandcaesium(3.5), choose(STYLESPACEFILL, COLOURSMOLSPIN));
  ASSERT_EQ(behind.molecule.atoms[0].screenorigin.x, infront.molecule.atoms[0].screenorigin.x);
  for (int tone : {basecolor(1), basecolor(1) - makecol(15, 15, 20)}) {
    EXPECT_GT(behind.count(tone), 20);
    EXPECT_EQ(behind.count(tone), infront.count(tone));
  }
}

TEST(StyleDrawing, WireframeAndSticksDrawEachHalfInItsAtomsColour) {
  const scenerecord pair = makebondandion();
  for (int style : {STYLEWIREFRAME, STYLESTICKS}) {
    SCOPED_TRACE(Styles[style].name);
    shownscene scene(pair, choose(style));
    const point_2D& c = scene.molecule.atoms[0].screenorigin;
    const point_2D& o = scene.molecule.atoms[1].screenorigin;
    ASSERT_NEAR(c.y, o.y, 0.5f);
    const int y = static_cast<int>(c.y);
    const int quarter = static_cast<int>(c.x + (o.x - c.x) / 4);
    const int threequarters = static_cast<int>(c.x + 3 * (o.x - c.x) / 4);
    // Each half nearer its own atom's colour than the other's: a line in it but for the dither,
    // a stick shaded (its highlight runs along it).
    const int carbonhalf = getpixel(scene.frame.bmp, quarter, y);
    const int oxygenhalf = getpixel(scene.frame.bmp, threequarters, y);
    const int C = elementcolourcode(6), O = elementcolourcode(8);
    EXPECT_LT(distancefrom(carbonhalf, C), distancefrom(carbonhalf, O));
    EXPECT_LT(distancefrom(oxygenhalf, O), distancefrom(oxygenhalf, C));
    if (style == STYLEWIREFRAME) {
      EXPECT_LT(distancefrom(carbonhalf, C), 12);
      EXPECT_LT(distancefrom(oxygenhalf, O), 12);
    }
    // A stick is several pixels wide, a line two at this frame's size.
    int across = 0;
    for (int dy = -6; dy <= 6; dy++) across += getpixel(scene.frame.bmp, quarter, y + dy) != 0;
    if (style == STYLESTICKS)
      EXPECT_GT(across, 6);
    else
      EXPECT_EQ(across, 2);
  }
  // The lone ion: a dot in wireframe, in its colour, found by a click on it.
  shownscene wire(pair, choose(STYLEWIREFRAME));
  const point_2D& ion = wire.molecule.atoms[2].screenorigin;
  const int x = static_cast<int>(ion.x), y = static_cast<int>(ion.y);
  EXPECT_LT(distancefrom(getpixel(wire.frame.bmp, x, y), elementcolourcode(11)), 40);
  int dot = 0;
  for (int dy = -8; dy <= 8; dy++)
    for (int dx = -8; dx <= 8; dx++) dot += getpixel(wire.frame.bmp, x + dx, y + dy) != 0;
  EXPECT_GE(dot, 9);
  EXPECT_LE(dot, 40);
  EXPECT_EQ(wire.view.findatom(wire.molecule, x + 1, y + 1), 2);
}

TEST(StyleDrawing, HiddenAtomsDrawNothingAndAreNotPicked) {
  const scenerecord ethanol = readfixture("ethanol.sdf");
  std::vector<int> hydrogens;
  for (int i = 0; i < static_cast<int>(ethanol.atoms.size()); i++)
    if (ethanol.atoms[i].colorcode == 1) hydrogens.push_back(i);
  ASSERT_EQ(hydrogens.size(), 6u);
  // Shown, most are found at their centres, the rest lie behind a carbon there (picking reads
  // the last frame's looks, so this comes first).
  {
    shownscene shown(ethanol, choose(STYLEBALLANDSTICK));
    EXPECT_GT(shown.countof(hydrogens), 0);
    int found = 0;
    for (int i : hydrogens) {
      const point_2D& s = shown.molecule.atoms[i].screenorigin;
      if (shown.view.findatom(shown.molecule, static_cast<int>(s.x), static_cast<int>(s.y)) == i)
        found++;
    }
    EXPECT_GE(found, 4);
  }
  viewchoices hide = choose(STYLEBALLANDSTICK);
  hide.hydrogens = 0;
  shownscene hidden(ethanol, hide);
  EXPECT_EQ(hidden.view.nbshown, 3);
  EXPECT_EQ(hidden.countof(hydrogens), 0);
  for (size_t k = 0; k < hydrogens.size(); k++) {
    EXPECT_EQ(lastatomlooks()[hydrogens[k]], LOOKHIDDEN);
    const point_2D& h = hidden.molecule.atoms[hydrogens[k]].screenorigin;
    EXPECT_NE(hidden.view.findatom(hidden.molecule, static_cast<int>(h.x), static_cast<int>(h.y)),
              hydrogens[k]);
  }
}

TEST(StyleDrawing, EnterAAndSPassOverHiddenAtoms) {
  // Ethanol's heavy atoms are 1, 2 and 3; its hydrogens, 4 to 9, hidden.
  const scenerecord ethanol = readfixture("ethanol.sdf");
  viewchoices hide = choose(STYLEBALLANDSTICK);
  hide.hydrogens = 0;
  shownscene scene(ethanol, hide);
  loopstate state(scene.molecule);
  // Selection starts at the first shown atom. Selected numbers count from 1, so number 1 is
  // atoms[0].
  toggleselection(state);
  EXPECT_EQ(state.selectedatom, 1);
  // From 1 the steps go to 2 and 3, then past the six hidden hydrogens round to 1, and on to 2.
  const int expected[] = {2, 3, 1, 2};
  for (int n : expected) {
    selectnext(state);
    EXPECT_EQ(state.selectedatom, n);
  }
  // Backwards from 2: first to 1, then round over the hidden atoms to 3.
  selectprevious(state);
  selectprevious(state);
  EXPECT_EQ(state.selectedatom, 3);
  for (int i = 0; i < scene.molecule.nbatoms; i++)
    EXPECT_EQ(scene.molecule.atoms[i].colorcode > SCHEMECODEBASE + HIGHLIGHT, i == 2) << i;
}

TEST(HighlightMark, ARingAndACrossShowOnAnAtomTooSmallForItsRed) {
  chemicalmolecule far;
  // 400 Å between the two carbons sends the camera so far back that each ball is less than a pixel
  // in radius.
  far.atoms = {makeatom(6, -200, 0, 0), makeatom(6, 200, 0, 0)};
  const scenerecord record = convertmolecule(far, "far");
  shownscene scene(record, choose(STYLEBALLANDSTICK));
  EXPECT_LT(silhouettepixels(scene.molecule.atoms[0],
                             scene.molecule.sharedmeshes->meshof(scene.molecule.atoms[0], 0)),
            1.0f);
  const std::vector<int> before = pixelsof(scene.frame.bmp);
  // Each mark goes on its own copy of the frame, so pixels of the ring can't hide missing pixels
  // of the cross.
  for (highlightmark mark : {MARKRING, MARKCROSS}) {
    scopedbitmap marked(16);
    blit(scene.frame.bmp, marked.bmp, 0, 0, 0, 0, FRAMEWIDTH, FRAMEHEIGHT);
    drawhighlightmark(scene.molecule, 0, mark, marked.bmp);
    const std::vector<int> after = pixelsof(marked.bmp);
    int changed = 0;
    for (size_t p = 0; p < after.size(); p++)
      if (after[p] != before[p]) {
        changed++;
        // A mark may change pixels to the highlight's colour and to nothing else.
        EXPECT_EQ(after[p], highlightcolor());
      }
    EXPECT_GT(changed, 15) << mark;
  }
  // A hidden atom has nothing to mark.
  scene.molecule.sharedmeshes->shown = {0, 1};
  // The shown flags were written directly, one per atom, so the frame is drawn again before the
  // mark is asked for on the atom now hidden.
  scene.draw();
  const std::vector<int> hidden = pixelsof(scene.frame.bmp);
  drawhighlightmark(scene.molecule, 0, MARKRING, scene.frame.bmp);
  EXPECT_EQ(pixelsof(scene.frame.bmp), hidden);
}

// The lit pixels' box of the frame: left, top, right, bottom; nothing lit gives left > right.
struct litbox {
  // The edges start inside out, so the first lit pixel sets all four through min and max.
  int left = FRAMEWIDTH, top = FRAMEHEIGHT, right = -1, bottom = -1;
};

// The edges are lit pixels themselves: a single pixel gives left equal to right, and bottom - top
// is one less than the height in pixels.
litbox findlitbox(BITMAP* bmp) {
  litbox box;
  for (int y = 0; y < FRAMEHEIGHT; y++)
    for (int x = 0; x < FRAMEWIDTH; x++)
      if (getpixel(bmp, x, y) != 0) {
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
      }
  return box;
}

TEST(Framing, TheShownAtomsFillFourFifthsAboutTheirOwnCentreHoweverTurned) {
  // A shell of carbons 15 Å round, and far off a water the view hides.
  chemicalmolecule m;
  const int n = 1500;
  for (int k = 0; k < n; k++) {
    // A spiral from pole to pole: y goes down in equal steps, from 0.9993 at k = 0 to -0.9993 at
    // the last, r is the circle's radius at that height and a turns by a fixed angle each step.
    // This covers the sphere evenly, so it looks equally tall from every side.
    const double y = 1 - 2 * (k + 0.5) / n, r = std::sqrt(1 - y * y), a = k * 2.39996323;
    m.atoms.push_back(makeatom(6, 15 * r * std::cos(a), 15 * y, 15 * r * std::sin(a)));
  }
  // If this water counted, the box would run from about -15 to 80 in x and its centre would lie
  // near 32, outside the shell. The centring checks below would then fail.
  m.atoms.push_back(makeatom(8, 80, 0, 0, "HOH"));
  const scenerecord record = convertmolecule(m, "shell");
  viewchoices hide = choose(STYLEBALLANDSTICK);
  hide.waters = 0;
  shownscene scene(record, hide);
  for (int turn = 0; turn < 6; turn++) {
    SCOPED_TRACE(turn);
    scene.molecule.rotateall(0.7f, 1.1f, 0.3f);
    scene.draw();
    const litbox box = findlitbox(scene.frame.bmp);
    EXPECT_GT(box.bottom - box.top, 0.77f * FRAMEHEIGHT);
    // The two pixels allow for rounding at the two edges.
    EXPECT_LE(box.bottom - box.top, 0.80f * FRAMEHEIGHT + 2);
    EXPECT_NEAR((box.top + box.bottom) / 2.0f, SCREENCENTREY, 4);
    EXPECT_NEAR((box.left + box.right) / 2.0f, SCREENCENTREX, 4);
  }
}

TEST(Framing, ALongHelixTurnedAnyWayStaysClearOfTheEdgesAndTheStatusBand) {
  // 27 residues, 40 Å long and 10 Å across, in every style: wider as sticks or spacefill.
  const scenerecord record = readfixture("helixpeptide.pdb");
  for (int style = 0; style < NBSTYLES; style++) {
    SCOPED_TRACE(Styles[style].name);
    shownscene scene(record, choose(style));
    int tallest = 0;
    for (int turn = 0; turn < 24; turn++) {
      // The turns add up, so the 24 frames are 24 different positions.
      scene.molecule.rotateall(0.37f, 0.61f, 0.23f);
      scene.draw();
      const litbox box = findlitbox(scene.frame.bmp);
      // An empty box would pass all four edge checks below, with left and top large and right and
      // bottom at -1, so a blank frame has to be caught here.
      ASSERT_LE(box.left, box.right) << turn;
      // The outermost pixels must stay dark: a lit one could belong to a picture cut off by the
      // edge.
      EXPECT_GT(box.left, 0) << turn;
      EXPECT_GT(box.top, 0) << turn;
      EXPECT_LT(box.right, FRAMEWIDTH - 1) << turn;
      EXPECT_LT(box.bottom, FRAMEHEIGHT - STATUSBANDHEIGHT) << turn;
      // Kept over all turns, as the helix is short on the screen whenever it lies flat or points
      // at the eye.
      tallest = std::max(tallest, box.bottom - box.top);
    }
    // Some turn stands it nearly upright: most of the height, not a shrunken picture.
    EXPECT_GT(tallest, 0.75f * FRAMEHEIGHT);
  }
}

TEST(FirstView, RestoringGivesTheFirstFrameExactly) {
  const scenerecord record = readfixture("twochains.pdb");
  shownscene scene(record, choose(STYLESTICKS, COLOURSCHAIN));
  const std::vector<int> first = pixelsof(scene.frame.bmp);
  // Everything that could differ from the first view is moved: the turn, the place, the camera's
  // offsets and distance, and the waters shown.
  scene.molecule.rotateall(0.4f, -1.3f, 0.8f);
  scene.molecule.translateall(120, -40, 300);
  XFIXFACTOR += 7;
  YFIXFACTOR -= 3;
  ZFIXFACTOR += 500;
  scene.view.choices.waters = 0;
  scene.view.restyle(record, scene.molecule, 0);
  scene.draw();
  // Makes sure the view really did change, so that the final equality means something.
  EXPECT_NE(pixelsof(scene.frame.bmp), first);
  // The waters are switched on again before restoring, so the frame compared at the end draws the
  // same atoms as the first one.
  scene.view.choices.waters = 1;
  scene.view.restorefirst(record, scene.molecule, 5);
  // The 5 passed to restorefirst counts from 1, so atoms[4] is the highlighted one, with its
  // chain's code plus HIGHLIGHT.
  EXPECT_EQ(scene.molecule.atoms[4].colorcode, chaincolourcode(0) + HIGHLIGHT);
  // The first frame had no highlight, so it is taken off by hand before the pixels are compared.
  scene.molecule.atoms[4].colorcode -= HIGHLIGHT;
  scene.draw();
  EXPECT_EQ(pixelsof(scene.frame.bmp), first);
}

TEST(CartoonLook, TheRibbonIsColouredByStructureOrByChainAndItsTraceCodesFollowTheScheme) {
  // The peptide's helix is pink by element (the ribbon keeps the structure colours) and by
  // structure, blue by chain; nothing is highlighted, so every trace code is its atom's own.
  const scenerecord peptide = readfixture("peptide-ligand.pdb");
  for (int scheme : {COLOURSELEMENT, COLOURSSTRUCTURE, COLOURSCHAIN, COLOURSMOLSPIN}) {
    shownscene scene(peptide, choose(STYLECARTOON, scheme));
    // Without a ribbon the trace loop could pass without checking anything, so this ends the test
    // at once.
    ASSERT_TRUE(scene.view.drawsribbon());
    const cartoonmodel& cartoon = scene.view.cartoon;
    // The codes run parallel to traceatoms: entry k is the code of the atom traceatoms[k] names,
    // which is an index into the molecule's atoms.
    for (size_t k = 0; k < cartoon.traceatoms.size(); k++)
      EXPECT_EQ(cartoon.tracecodes[k], scene.molecule.atoms[cartoon.traceatoms[k]].colorcode) << k;
    if (scheme == COLOURSCHAIN) {
      // By chain no pink may be left at all, so a ribbon coloured partly by structure fails even
      // if most of it is blue.
      EXPECT_EQ(countclass(scene, 'p'), 0) << scheme;
      EXPECT_GT(countclass(scene, 'b'), 500) << scheme;
    } else {
      EXPECT_GT(countclass(scene, 'p'), 500) << scheme;
    }
  }
  // The DNA's two strands: two chains, two colours.
  shownscene dna(readfixture("dna-fragment.pdb"), choose(STYLECARTOON, COLOURSCHAIN));
  ASSERT_TRUE(dna.view.drawsribbon());
  // The first chain's blue and the second's orange must both be there, so neither strand may be
  // missing or take the other's colour.
  EXPECT_GT(countclass(dna, 'b'), 100);
  EXPECT_GT(countclass(dna, 'o'), 100);
}

TEST(CartoonLook, WatersShowOnlyWhenShownAndAHighlightedResidueIsRedRingedAndPicked) {
  const scenerecord peptide = readfixture("peptide-ligand.pdb");
  std::vector<int> waters;
  const std::vector<unsigned char> iswater = findwaters(peptide, true);
  for (int i = 0; i < static_cast<int>(iswater.size()); i++)
    if (iswater[i]) waters.push_back(i);
  ASSERT_FALSE(waters.empty());
  shownscene scene(peptide, viewchoices());  // the cartoon, waters hidden
  ASSERT_TRUE(scene.view.drawsribbon());
  EXPECT_EQ(scene.view.nbshown, scene.molecule.nbatoms - static_cast<int>(waters.size()));
  for (int atom : waters) EXPECT_EQ(lastatomlooks()[atom], LOOKHIDDEN) << atom;
  EXPECT_EQ(countclass(scene, 'r'), 0);
  scene.view.choices.waters = 1;
  scene.view.restyle(peptide, scene.molecule, 0);
  scene.draw();
  int drawn = 0;
  for (int atom : waters) drawn += lastatomlooks()[atom] != LOOKHIDDEN;
  EXPECT_GT(drawn, 0);                   // those in front of the camera's near limit at least
  EXPECT_GT(countclass(scene, 'r'), 0);  // oxygen red

  // The middle residue's Cα: picked at its place, its ribbon red once highlighted, and ringed.
  scene.view.choices.waters = 0;
  scene.view.restyle(peptide, scene.molecule, 0);
  scene.draw();
  const int trace = scene.view.cartoon.traceatoms[scene.view.cartoon.traceatoms.size() / 2];
  const point_2D place = scene.molecule.atoms[trace].screenorigin;
  EXPECT_EQ(
      scene.view.findatom(scene.molecule, static_cast<int>(place.x), static_cast<int>(place.y)),
      trace);
  scene.view.restyle(peptide, scene.molecule, trace + 1);
  scene.draw();
  EXPECT_GT(countclass(scene, 'r'), 20);
  EXPECT_EQ(lastatomlooks()[trace], LOOKMARK);
  const std::vector<int> before = pixelsof(scene.frame.bmp);
  drawhighlightmark(scene.molecule, trace, MARKRING, scene.frame.bmp);
  EXPECT_NE(pixelsof(scene.frame.bmp), before);
}

TEST(CartoonLook, EnterAndSStepOverTheResiduesTraceAtomsAndWhatStaysAtoms) {
  const scenerecord peptide = readfixture("peptide-ligand.pdb");
  shownscene scene(peptide, viewchoices());
  const cartoonmodel& cartoon = scene.view.cartoon;
  std::vector<char> steppable(peptide.atoms.size(), 0);
  for (int atom : cartoon.traceatoms) steppable[atom] = 1;
  // The atoms the cartoon keeps as atoms can include waters. These are given 0, as the default
  // look hides them.
  for (int atom : cartoon.shownatoms) steppable[atom] = !findwaters(peptide, true)[atom];
  const int nbsteppable = static_cast<int>(std::count(steppable.begin(), steppable.end(), 1));
  ASSERT_GT(nbsteppable, static_cast<int>(cartoon.traceatoms.size()));  // the ligand too
  loopstate state(scene.molecule);
  toggleselection(state);
  std::vector<char> seen(peptide.atoms.size(), 0);
  // As many steps as there are atoms to reach. If seen equals steppable afterwards, each was
  // visited exactly once and none was skipped or repeated.
  for (int k = 0; k < nbsteppable; k++) {
    ASSERT_GT(state.selectedatom, 0);
    EXPECT_TRUE(steppable[state.selectedatom - 1]) << state.selectedatom;
    // The selected number counts from 1 and the flags from 0, hence the - 1. The assertion above
    // makes sure an atom is selected before it is used.
    seen[state.selectedatom - 1] = 1;
    selectnext(state);
  }
  EXPECT_EQ(seen, steppable);
  // In ball-and-stick every atom but the waters is a step again.
  scene.view.choices.style = STYLEBALLANDSTICK;
  scene.view.restyle(peptide, scene.molecule, 0);
  // isshown takes the atom number, one more than the index held in traceatoms.
  EXPECT_TRUE(scene.molecule.sharedmeshes->isshown(cartoon.traceatoms[0] + 1));
}
