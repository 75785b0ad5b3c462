// The inputs read in order into scenes: titles, the count once known, the lines about bad
// inputs, and readers that crash or hang.
#include "open/filescenes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "chemistry/childreader.h"
#include "open/scenetitle.h"

namespace {

std::string fixture(const std::string& name) { return std::string(FIXTURES) + "/" + name; }

// What the source wrote on its error stream.
class capturedlines {
 public:
  FILE* stream = std::tmpfile();
  ~capturedlines() { std::fclose(stream); }
  std::string text() {
    std::fflush(stream);
    std::rewind(stream);
    std::string all;
    char chunk[4096];
    size_t nb;
    while ((nb = std::fread(chunk, 1, sizeof chunk, stream)) > 0) all.append(chunk, nb);
    return all;
  }
};

openoptions makeoptions(const std::vector<std::string>& arguments) {
  openoptions options;
  EXPECT_TRUE(parseoptions(arguments, options)) << options.error;
  return options;
}

TEST(SceneTitle, NamesTheMoleculeAndItsPlace) {
  EXPECT_EQ(formatscenetitle("water", 1, 5, true), "molspin-open - water (1/5)");
  EXPECT_EQ(formatscenetitle("a b", 3, 3, false), "molspin-open - a b (3/?)");
}

TEST(FileScenes, EveryMoleculeInOrderWithBadFilesSkippedAndSaid) {
  capturedlines errors;
  filescenes scenes(
      makeoptions({fixture("four.sdf"), fixture("missing.sdf"), fixture("glycine-conect.pdb"),
                   "--smiles", "C#N", fixture("garbage.sdf")}),
      errors.stream);
  ASSERT_TRUE(scenes.readrecord(-1));
  EXPECT_EQ(scenes.source.nbscenes, 1);
  EXPECT_EQ(scenes.title(0), "molspin-open - water (1/?)");
  while (!scenes.finished) scenes.readrecord(-1);
  ASSERT_EQ(scenes.records.size(), 6u);
  EXPECT_EQ(scenes.source.nbscenes, 6);
  const char* names[] = {"water", "ammonium", "acetate", "benzene", "glycine-conect.pdb", "C#N"};
  for (int i = 0; i < 6; i++) EXPECT_EQ(scenes.records[i].name, names[i]);
  EXPECT_EQ(scenes.title(4), "molspin-open - glycine-conect.pdb (5/6)");
  EXPECT_EQ(errors.text(), "molspin-open: " + fixture("missing.sdf") + ": no such file\n" +
                               "molspin-open: " + fixture("garbage.sdf") +
                               ": damaged: not readable as sdf\n");
}

TEST(FileScenes, SpaceOnTheLastSceneReadTakesTheNextOrLearnsTheEnd) {
  capturedlines errors;
  filescenes scenes(makeoptions({fixture("water.xyz"), fixture("ethanol.sdf")}), errors.stream);
  ASSERT_TRUE(scenes.readrecord(-1));
  scenes.source.readbeyond(0);
  EXPECT_EQ(scenes.source.nbscenes, 2);
  EXPECT_FALSE(scenes.finished);
  scenes.source.readbeyond(1);  // no third molecule: the count is known, the loop wraps
  EXPECT_TRUE(scenes.finished);
  EXPECT_EQ(scenes.source.nbscenes, 2);
  EXPECT_EQ(scenes.title(1), "molspin-open - ethanol (2/2)");
}

TEST(FileScenes, ReadersThatCrashOrHangAreSaidAndSkipped) {
  struct hookcase {
    const char* hook;
    const char* line;
  };
  const hookcase cases[] = {{"crash", "crashed (signal 6, Aborted)"},
                            {"hang", "timed out after 0.5 s"}};
  for (const hookcase& c : cases) {
    SCOPED_TRACE(c.hook);
    setenv(CHILDTESTHOOK, c.hook, 1);
    capturedlines errors;
    filescenes scenes(makeoptions({"--timeout", "0.5", fixture("water.xyz"), "--smiles", "O"}),
                      errors.stream);
    while (!scenes.finished) scenes.readrecord(-1);
    unsetenv(CHILDTESTHOOK);
    ASSERT_EQ(scenes.records.size(), 1u);
    EXPECT_EQ(scenes.records[0].name, "O");
    EXPECT_EQ(errors.text(), "molspin-open: " + fixture("water.xyz") + ": " + c.line + "\n");
  }
}

// The options' limits hold for every reader: a SMILES past the time limit is said and skipped
// like a file, and a file past the memory limit says so.
TEST(FileScenes, LimitsHoldForEveryReader) {
  capturedlines errors;
  const std::string chain(400, 'C');  // some 20 s to build in 3D
  filescenes slow(makeoptions({"--timeout", "0.5", "--smiles", chain, "--smiles", "O"}),
                  errors.stream);
  while (!slow.finished) slow.readrecord(-1);
  ASSERT_EQ(slow.records.size(), 1u);
  EXPECT_EQ(slow.records[0].name, "O");
  EXPECT_EQ(errors.text(), "molspin-open: " + chain + ": timed out after 0.5 s\n");

  if (!CHILDMEMORYLIMITED) GTEST_SKIP() << "no memory limit under AddressSanitizer";
  std::string path = std::filesystem::temp_directory_path().string() + "/molspin-big-XXXXXX.pdb";
  close(mkstemps(&path[0], 4));
  {
    std::ofstream big(path);
    for (int i = 0; i < 200000; i++)  // 16 MB, held whole
      big << "REMARK   1 A LINE OF TEXT THAT A READER HOLDS IN MEMORY WITH THE REST OF THE FILE\n";
  }
  capturedlines bigerrors;
  filescenes big(makeoptions({"--memory-limit", "8", path}), bigerrors.stream);
  while (!big.finished) big.readrecord(-1);
  unlink(path.c_str());
  EXPECT_TRUE(big.records.empty());
  EXPECT_EQ(bigerrors.text(), "molspin-open: " + path + ": ran out of memory (over 8 MB)\n");
}

TEST(FileScenes, WarningsMakeOneLineAFile) {
  capturedlines errors;
  filescenes scenes(makeoptions({fixture("glycine-noelement.pdb")}), errors.stream);
  while (!scenes.finished) scenes.readrecord(-1);
  ASSERT_EQ(scenes.records.size(), 1u);
  const std::string text = errors.text();
  EXPECT_EQ(
      text.find("molspin-open: " + fixture("glycine-noelement.pdb") + ": 10 warnings, first: "), 0u)
      << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
}

}  // namespace
