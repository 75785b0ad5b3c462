// The status line's text from files' facts and the measures it gives, and the names of the
// pictures p keeps.
#include "front/statusline.h"

#include <allegro.h>
#include <gtest/gtest.h>
#include <loadpng.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "chemistry/moleculereader.h"
#include "front/picturefile.h"
#include "support/headless.h"

namespace {

std::string fixture(const std::string& name) { return std::string(FIXTURES) + "/" + name; }

// Converts only the first molecule of a fixture. ASSERT_ needs a void function, so a failed open
// is reported and the conversion still runs. The base name serves where the file gives no title,
// hence the rows that start with glycine-conect.pdb.
scenerecord readrecord(const std::string& name) {
  moleculereader reader;
  chemicalmolecule molecule;
  EXPECT_TRUE(reader.open(fixture(name))) << reader.reason;
  EXPECT_EQ(reader.readnext(molecule), READ_MOLECULE) << reader.reason;
  return convertmolecule(molecule, findbasename(name));
}

struct statuscase {
  const char* file;
  // The last number is the atom described, and the count picks the measure: two give a distance,
  // three an angle at the middle atom, four a dihedral. So {4, 3, 2, 1} describes atom 1, with the
  // dihedral still 180.0.
  std::vector<int> atoms;  // 1-based, in the order highlighted
  const char* expected;
};

// Distances from the files' coordinates: ethanol's C2 (2.4835, 0.0777, -0.0493) and O3 (2.9651,
// -0.4637, 1.1718) are 1.4199 Å apart; glycine's N1 (0.978, 0.173, 0.116) and O5 (2.047, 2.370,
// -0.636) 2.5564 Å. Water's O-H vectors are (0.96789, -0.03813, 0.02649) and (-0.27885,
// -0.76222, 0.52936), both 0.9690 Å long, with a dot product of -0.22681: cos = -0.24155, H-O-H
// 103.98°. The butane fixtures are built with their dihedrals (their README).
// clang-format off
const statuscase StatusCases[] = {
    {"ethanol.sdf",        {},     "ethanol | C2H6O | 9 atoms"},
    {"ethanol.sdf",        {3},    "ethanol | C2H6O | 9 atoms | atom 3: O oxygen"},
    {"ethanol.sdf",        {2, 3}, "ethanol | C2H6O | 9 atoms | atom 3: O oxygen | 1.42 \u00C5 from atom 2"},
    {"glycine-conect.pdb", {2},    "glycine-conect.pdb | C2H5NO2 | 10 atoms | atom 2: C carbon, GLY 1, chain A"},
    {"glycine-conect.pdb", {1, 5}, "glycine-conect.pdb | C2H5NO2 | 10 atoms | atom 5: O oxygen, GLY 1, chain A | 2.56 \u00C5 from atom 1"},
    {"water.xyz",          {1},    "water | H2O | 3 atoms | atom 1: O oxygen"},
    {"water.xyz",       {2, 1, 3}, "water | H2O | 3 atoms | atom 3: H hydrogen | angle 2-1-3: 104.0\u00B0"},
    {"butane-anti.xyz",   {1, 2, 3, 4}, "butane anti | C4 | 4 atoms | atom 4: C carbon | dihedral 1-2-3-4: 180.0\u00B0"},
    {"butane-anti.xyz",   {4, 3, 2, 1}, "butane anti | C4 | 4 atoms | atom 1: C carbon | dihedral 4-3-2-1: 180.0\u00B0"},
    {"butane-gauche.xyz", {1, 2, 3, 4}, "butane gauche | C4 | 4 atoms | atom 4: C carbon | dihedral 1-2-3-4: 60.0\u00B0"},
    {"butane-gauche.xyz", {1, 2, 3},    "butane gauche | C4 | 4 atoms | atom 3: C carbon | angle 1-2-3: 109.5\u00B0"},
};
// clang-format on

TEST(StatusLine, SceneAtomResidueAndDistance) {
  for (const statuscase& c : StatusCases) {
    const scenerecord record = readrecord(c.file);
    EXPECT_EQ(formatstatus(record, c.atoms), c.expected) << c.file;
  }
}

TEST(StatusLine, DistanceIsTheFileCoordinatesNotTheRoundedSceneUnits) {
  chemicalmolecule m;
  m.title = "pair";
  m.formula = "H2";
  m.atoms.resize(2);
  m.atoms[0].atomicnumber = m.atoms[1].atomicnumber = 1;
  m.atoms[1].x = 0.7449;  // 199.6 scene units, kept as 200: 0.7463 Å, which would say 0.75
  const scenerecord record = convertmolecule(m, "pair");
  // Guards the premise: 199 units would be about 0.7425 Å and also print as 0.74, so the check
  // below could no longer tell the two sources apart.
  ASSERT_EQ(record.atoms[1].x - record.atoms[0].x, 200);
  const std::string line = formatstatus(record, {1, 2});
  EXPECT_NE(line.find("| 0.74 \u00C5 from atom 1"), std::string::npos) << line;
}

TEST(StatusLine, TitleAndResidueNamesFromTheFileShowNoControlByte) {
  chemicalmolecule m;
  m.title = "\x1b]0;owned\x07";
  m.atoms.resize(1);
  m.atoms[0].atomicnumber = 8;
  m.atoms[0].residuename = "H\nO";
  m.atoms[0].chainid = "\r";
  const scenerecord record = convertmolecule(m, "x");
  // Control bytes come out as visible text: ESC becomes the four characters \x1b, the newline
  // becomes \n. The unset formula drops out together with its separator, a single atom takes the
  // singular, and the unset residue number prints as 0.
  EXPECT_EQ(formatstatus(record, {1}),
            "\\x1b]0;owned\\x07 | 1 atom | atom 1: O oxygen, H\\nO 0, chain \\r");
}

TEST(StatusLine, CountsTheShownAtomsAndNamesTheStyleAndScheme) {
  const scenerecord record = readrecord("glycine-conect.pdb");
  EXPECT_EQ(formatstatus(record, {2}, {10, "sticks", "chain"}),
            "glycine-conect.pdb | C2H5NO2 | 10 atoms | atom 2: C carbon, GLY 1, chain A | sticks, "
            "chain");
  // The view's first field is the number of atoms shown: 10 of 10 above reads as a plain count, 5
  // brings in the longer wording. An empty highlight list drops the atom part but keeps the look.
  EXPECT_EQ(formatstatus(record, {}, {5, "spacefill", "element"}),
            "glycine-conect.pdb | C2H5NO2 | 5 of 10 atoms shown | spacefill, element");
}

// The count, a measure and the look on one line, cut to the frame's width: the base frame's line
// loses its title and the look before the measure, a wider frame keeps them.
TEST(StatusLine, MeasuresBesideTheLookAndFitsTheFramesWidth) {
  const scenerecord record = readrecord("glycine-conect.pdb");
  const statusview view = {9, "ball-and-stick", "structure"};
  const std::string wide = formatstatus(record, {1, 2, 3}, view, statuscharacters(1280));
  EXPECT_EQ(wide,
            "glycine-conect.pdb | C2H5NO2 | 9 of 10 atoms shown | atom 3: C carbon, GLY 1, chain A "
            "| angle 1-2-3: 109.1\u00B0 | ball-and-stick, structure")
      << wide;
  // In full the line is 135 characters. Dropping the title's 18 leaves 117, still too many, so the
  // look is cut from its end and the measure before it stays whole.
  const std::string base = formatstatus(record, {1, 2, 3}, view);
  EXPECT_EQ(static_cast<int>(base.size()) - 1, STATUSCHARACTERS) << "the degree sign is 2 bytes";
  EXPECT_EQ(base.substr(0, 10), " | C2H5NO2") << base;
  EXPECT_NE(base.find("angle 1-2-3: 109.1\u00B0 | ball"), std::string::npos) << base;
  EXPECT_EQ(statuscharacters(BASEFRAMEWIDTH), STATUSCHARACTERS);
}

TEST(StatusLine, LongTitleLosesItsEndFirst) {
  scenerecord record = readrecord("ethanol.sdf");
  record.name = std::string(200, 'x');
  const std::string line = formatstatus(record, {2, 3});
  EXPECT_EQ(static_cast<int>(line.size()) - 1, STATUSCHARACTERS) << "Å is two bytes, one character";
  EXPECT_EQ(line.substr(0, 4), "xxxx");
  // The parts after the dots take 58 characters and the dots 3, so the title keeps
  // STATUSCHARACTERS - 61 of its 200 letters.
  EXPECT_NE(line.find("... | C2H6O | 9 atoms | atom 3: O oxygen | 1.42 \u00C5 from atom 2"),
            std::string::npos)
      << line;
}

// Replacement goes byte by byte: é is two bytes in UTF-8 and gives two underscores. A dot is
// replaced in front but kept inside, and an empty title falls back to a fixed name.
TEST(PictureFile, TitlesMadeSafeForFileNames) {
  const char* const Names[][2] = {
      {"caffeine", "caffeine"},       {"C#N", "C_N"},         {"a/b c", "a_b_c"},
      {".hidden", "_hidden"},         {"-x", "_x"},           {"", "molecule"},
      {"glycine.pdb", "glycine.pdb"}, {"caf\u00E9", "caf__"},
  };
  for (const auto& n : Names) EXPECT_EQ(formatpicturename(n[0]), n[1]) << n[0];
  EXPECT_EQ(formatpicturename(std::string(300, 'a')).size(), static_cast<size_t>(MAXPICTURENAME));
}

// A fresh folder for one test, removed with its contents when the scope ends, even if an ASSERT_
// returns early.
class scopedfolder {
 public:
  std::string path;
  scopedfolder() {
    // mkdtemp writes the unique name over the six X's, so this must be a writable array; path
    // keeps its own copy once the array is gone.
    char name[] = "/tmp/picturefile-XXXXXX";
    path = mkdtemp(name);
  }
  ~scopedfolder() {
    const std::string command = "rm -rf '" + path + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
  }
  bool has(const std::string& name) const { return access((path + "/" + name).c_str(), F_OK) == 0; }
};

TEST(PictureFile, FirstFreeNumberAndNothingOverwritten) {
  scopedfolder folder;
  scopedbitmap frame(16, 40, 30);
  std::string line;
  ASSERT_TRUE(savepicture(frame.bmp, folder.path, "C#N", line));
  EXPECT_EQ(line, "molspin-open: wrote C_N-1.png");
  // Leaves a gap at 2: with 1 and 3 present the next save must take 2, not one past the highest,
  // and the one after must step over 3 to 4.
  FILE* taken = std::fopen((folder.path + "/C_N-3.png").c_str(), "w");
  std::fputs("not a picture", taken);
  std::fclose(taken);
  ASSERT_TRUE(savepicture(frame.bmp, folder.path, "C#N", line));
  EXPECT_EQ(line, "molspin-open: wrote C_N-2.png");
  ASSERT_TRUE(savepicture(frame.bmp, folder.path, "C#N", line));
  EXPECT_EQ(line, "molspin-open: wrote C_N-4.png");
  struct stat kept;
  ASSERT_EQ(stat((folder.path + "/C_N-3.png").c_str(), &kept), 0);
  // fputs adds neither newline nor terminator, so the file holds just the 13 characters written
  // above.
  EXPECT_EQ(kept.st_size, 13) << "a file of that name stays as it was";
  // Loading the file shows that a real picture was written, not just a name taken. The caller owns
  // the loaded bitmap and must destroy it.
  BITMAP* back = load_png((folder.path + "/C_N-2.png").c_str(), nullptr);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->w, 40);
  destroy_bitmap(back);
}

TEST(PictureFile, UnwritableFolderSaysWhyAndLeavesNothing) {
  scopedfolder folder;
  scopedbitmap frame(16, 40, 30);
  std::string line;
  EXPECT_FALSE(savepicture(frame.bmp, folder.path + "/missing", "water", line));
  // The reason is the system's text for ENOENT, so this match depends on the C library's wording.
  EXPECT_EQ(line, "molspin-open: cannot write water-1.png: No such file or directory");
  EXPECT_FALSE(folder.has("missing"));
}

}  // namespace
