// The inputs read in order into scenes: titles, the count once known, the lines about bad
// inputs, and readers that crash or hang.
#include "open/filescenes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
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

namespace {

void copyfile(const std::string& from, const std::string& to) {
  ASSERT_EQ(std::system(("cp '" + from + "' '" + to + "'").c_str()), 0);
}

TEST(FileScenes, AFileReadAgainReplacesItsScenesInPlaceOrKeepsThemWhenBad) {
  char folder[] = "/tmp/filescenes-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string shown = std::string(folder) + "/shown.sdf";
  copyfile(fixture("four.sdf"), shown);
  capturedlines errors;
  filescenes scenes(makeoptions({"--smiles", "C", shown, "--smiles", "N"}), errors.stream);
  while (!scenes.finished) scenes.readrecord(-1);
  ASSERT_EQ(scenes.records.size(), 6u);
  EXPECT_EQ(scenes.firstrecordof(1), 1);
  EXPECT_EQ(scenes.nbrecordsof(1), 4);

  copyfile(fixture("ethanol.sdf"), shown);
  ASSERT_TRUE(scenes.rereadinput(1));
  ASSERT_EQ(scenes.records.size(), 3u);
  EXPECT_EQ(scenes.source.nbscenes, 3);
  const char* names[] = {"C", "ethanol", "N"};
  for (int i = 0; i < 3; i++) EXPECT_EQ(scenes.records[i].name, names[i]);
  EXPECT_EQ(scenes.recordinput, (std::vector<size_t>{0, 1, 2}));

  copyfile(fixture("garbage.sdf"), shown);
  EXPECT_FALSE(scenes.rereadinput(1));
  ASSERT_EQ(scenes.records.size(), 3u);
  EXPECT_EQ(scenes.records[1].name, "ethanol");
  EXPECT_NE(errors.text().find("molspin-open: " + shown + ": "), std::string::npos);
  EXPECT_EQ(std::system(("rm -rf '" + std::string(folder) + "'").c_str()), 0);
}

}  // namespace
