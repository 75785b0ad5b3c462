// The inputs read in order into scenes: titles, the count once known, the lines about bad
// inputs, and readers that crash or hang.
#include "open/filescenes.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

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

// Asks as the frame loop does, after every frame, until the source knows whether scene n + 1
// exists; false if it still did not after a minute.
bool waitbeyond(filescenes& scenes, int n) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!scenes.source.readbeyond(n)) {
    if (std::chrono::steady_clock::now() > end) return false;
    poll(nullptr, 0, 10);
  }
  return true;
}

TEST(SceneTitle, NamesTheMoleculeAndItsPlace) {
  EXPECT_EQ(formatscenetitle("water", 1, 5, true), "molspin-open - water (1/5)");
  EXPECT_EQ(formatscenetitle("a b", 3, 3, false), "molspin-open - a b (3/?)");
  EXPECT_EQ(formatreadingtitle("slow.sdf"), "molspin-open - reading slow.sdf...");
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
  ASSERT_TRUE(waitbeyond(scenes, 0));
  EXPECT_EQ(scenes.source.nbscenes, 2);
  EXPECT_FALSE(scenes.finished);
  ASSERT_TRUE(waitbeyond(scenes, 1));  // no third molecule: the count is known, the loop wraps
  EXPECT_TRUE(scenes.finished);
  EXPECT_EQ(scenes.source.nbscenes, 2);
  EXPECT_EQ(scenes.title(1), "molspin-open - ethanol (2/2)");
}

// A file that is slow to come (a FIFO written later): the space bar's question is answered at
// once, no, with the title saying what is read, said once however often it is asked; the molecule
// is taken as soon as it is written.
TEST(FileScenes, SpaceOnASlowFileNeverWaitsAndSaysWhatIsRead) {
  std::string folder = testing::TempDir() + "filescenesXXXXXX";
  ASSERT_NE(mkdtemp(&folder[0]), nullptr);
  const std::string fifo = folder + "/slow.sdf";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  capturedlines errors;
  filescenes scenes(makeoptions({"--timeout", "600", fixture("water.xyz"), fifo}), errors.stream);
  std::vector<std::string> titles;
  scenes.retitle = [&](const std::string& title) { titles.push_back(title); };
  ASSERT_TRUE(scenes.readrecord(-1));
  for (int i = 0; i < 3; i++) EXPECT_FALSE(scenes.source.readbeyond(0));
  EXPECT_EQ(titles, std::vector<std::string>{"molspin-open - reading slow.sdf..."});
  EXPECT_EQ(scenes.source.nbscenes, 1);

  std::thread writer([&] {  // opening blocks until the reader has the FIFO open
    std::ofstream out(fifo);
    std::ifstream in(fixture("ethanol.sdf"));
    out << in.rdbuf();
  });
  EXPECT_TRUE(waitbeyond(scenes, 0));
  writer.join();
  EXPECT_EQ(scenes.source.nbscenes, 2);
  EXPECT_EQ(scenes.records[1].name, "ethanol");
  EXPECT_TRUE(waitbeyond(scenes, 1));
  EXPECT_TRUE(scenes.finished);
  EXPECT_EQ(errors.text(), "");
  unlink(fifo.c_str());
  rmdir(folder.c_str());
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
