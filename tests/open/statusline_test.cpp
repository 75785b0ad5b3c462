// The status line's text from files' facts, the highlight pair it follows, and the names of the
// pictures p keeps.
#include "open/statusline.h"

#include <allegro.h>
#include <gtest/gtest.h>
#include <loadpng.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "chemistry/moleculereader.h"
#include "open/picturefile.h"
#include "support/headless.h"

namespace {

std::string fixture(const std::string& name) { return std::string(FIXTURES) + "/" + name; }

scenerecord readrecord(const std::string& name) {
  moleculereader reader;
  chemicalmolecule molecule;
  EXPECT_TRUE(reader.open(fixture(name))) << reader.reason;
  EXPECT_EQ(reader.readnext(molecule), READ_MOLECULE) << reader.reason;
  return convertmolecule(molecule, findbasename(name));
}

struct statuscase {
  const char* file;
  int atom, previous;  // 1-based, 0 for none
  const char* expected;
};

// Distances from the files' coordinates: ethanol's C2 (2.4835, 0.0777, -0.0493) and O3 (2.9651,
// -0.4637, 1.1718) are 1.4199 Å apart; glycine's N1 (0.978, 0.173, 0.116) and O5 (2.047, 2.370,
// -0.636) 2.5564 Å.
// clang-format off
const statuscase StatusCases[] = {
    {"ethanol.sdf",        0, 0, "ethanol | C2H6O | 9 atoms"},
    {"ethanol.sdf",        3, 0, "ethanol | C2H6O | 9 atoms | atom 3: O oxygen"},
    {"ethanol.sdf",        3, 2, "ethanol | C2H6O | 9 atoms | atom 3: O oxygen | 1.42 \u00C5 from atom 2"},
    {"glycine-conect.pdb", 2, 0, "glycine-conect.pdb | C2H5NO2 | 10 atoms | atom 2: C carbon, GLY 1, chain A"},
    {"glycine-conect.pdb", 5, 1, "glycine-conect.pdb | C2H5NO2 | 10 atoms | atom 5: O oxygen, GLY 1, chain A | 2.56 \u00C5 from atom 1"},
    {"water.xyz",          1, 0, "water | H2O | 3 atoms | atom 1: O oxygen"},
};
// clang-format on

TEST(StatusLine, SceneAtomResidueAndDistance) {
  for (const statuscase& c : StatusCases) {
    const scenerecord record = readrecord(c.file);
    EXPECT_EQ(formatstatus(record, c.atom, c.previous), c.expected) << c.file;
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
  ASSERT_EQ(record.atoms[1].x - record.atoms[0].x, 200);
  const std::string line = formatstatus(record, 2, 1);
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
  EXPECT_EQ(formatstatus(record, 1, 0),
            "\\x1b]0;owned\\x07 | 1 atom | atom 1: O oxygen, H\\nO 0, chain \\r");
}

TEST(StatusLine, CountsTheShownAtomsAndNamesTheStyleAndScheme) {
  const scenerecord record = readrecord("glycine-conect.pdb");
  EXPECT_EQ(formatstatus(record, 2, 0, {10, "sticks", "chain"}),
            "glycine-conect.pdb | C2H5NO2 | 10 atoms | sticks, chain | atom 2: C carbon, GLY 1, "
            "chain A");
  EXPECT_EQ(formatstatus(record, 0, 0, {5, "spacefill", "element"}),
            "glycine-conect.pdb | C2H5NO2 | 5 of 10 atoms shown | spacefill, element");
}

TEST(StatusLine, LongTitleLosesItsEndFirst) {
  scenerecord record = readrecord("ethanol.sdf");
  record.name = std::string(200, 'x');
  const std::string line = formatstatus(record, 3, 2);
  EXPECT_EQ(static_cast<int>(line.size()) - 1, STATUSCHARACTERS) << "Å is two bytes, one character";
  EXPECT_EQ(line.substr(0, 4), "xxxx");
  EXPECT_NE(line.find("... | C2H6O | 9 atoms | atom 3: O oxygen | 1.42 \u00C5 from atom 2"),
            std::string::npos)
      << line;
}

struct trackcase {
  int scene, selected;
  int current, previous;  // what the track holds after it
};

// clang-format off
const trackcase TrackSteps[] = {
    {0, 0, 0, 0},
    {0, 4, 4, 0},  // a first highlight
    {0, 4, 4, 0},  // the same frame again
    {0, 7, 7, 4},  // moved: the pair
    {0, 2, 2, 7},  // moved again: the last two
    {0, 0, 0, 0},  // taken off: both forgotten
    {0, 5, 5, 0},
    {1, 3, 3, 0},  // another scene starts afresh
};
// clang-format on

TEST(StatusLine, TrackKeepsTheLastTwoHighlights) {
  highlighttrack track;
  for (const trackcase& step : TrackSteps) {
    track.follow(step.scene, step.selected);
    EXPECT_EQ(track.current, step.current) << step.scene << "/" << step.selected;
    EXPECT_EQ(track.previous, step.previous) << step.scene << "/" << step.selected;
  }
}

TEST(PictureFile, TitlesMadeSafeForFileNames) {
  const char* const Names[][2] = {
      {"caffeine", "caffeine"},       {"C#N", "C_N"},         {"a/b c", "a_b_c"},
      {".hidden", "_hidden"},         {"-x", "_x"},           {"", "molecule"},
      {"glycine.pdb", "glycine.pdb"}, {"caf\u00E9", "caf__"},
  };
  for (const auto& n : Names) EXPECT_EQ(formatpicturename(n[0]), n[1]) << n[0];
  EXPECT_EQ(formatpicturename(std::string(300, 'a')).size(), static_cast<size_t>(MAXPICTURENAME));
}

class scopedfolder {
 public:
  std::string path;
  scopedfolder() {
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
  FILE* taken = std::fopen((folder.path + "/C_N-3.png").c_str(), "w");
  std::fputs("not a picture", taken);
  std::fclose(taken);
  ASSERT_TRUE(savepicture(frame.bmp, folder.path, "C#N", line));
  EXPECT_EQ(line, "molspin-open: wrote C_N-2.png");
  ASSERT_TRUE(savepicture(frame.bmp, folder.path, "C#N", line));
  EXPECT_EQ(line, "molspin-open: wrote C_N-4.png");
  struct stat kept;
  ASSERT_EQ(stat((folder.path + "/C_N-3.png").c_str(), &kept), 0);
  EXPECT_EQ(kept.st_size, 13) << "a file of that name stays as it was";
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
  EXPECT_EQ(line, "molspin-open: cannot write water-1.png: No such file or directory");
  EXPECT_FALSE(folder.has("missing"));
}

}  // namespace
