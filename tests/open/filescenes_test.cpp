// The inputs read in order into scenes: titles, the count once known, the lines about bad
// inputs, and readers that crash or hang.
#include "front/filescenes.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "chemistry/childreader.h"
#include "chemistry/moleculereader.h"
#include "chemistry/toolkitsource.h"
#include "front/scenetitle.h"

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
  // The water's reader may not have said it is over yet: the title names it until it has, then
  // the FIFO, and no call waits.
  const std::string fiforeading = "molspin-open - reading slow.sdf...";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while ((titles.empty() || titles.back() != fiforeading) &&
         std::chrono::steady_clock::now() < deadline) {
    EXPECT_FALSE(scenes.source.readbeyond(0));
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_FALSE(titles.empty());
  EXPECT_EQ(titles.back(), fiforeading);
  EXPECT_LE(titles.size(), 2u);  // each input named once
  EXPECT_FALSE(scenes.source.readbeyond(0));
  EXPECT_EQ(titles.back(), fiforeading);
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
  // The limit leaves the SMILES after it time to build in its own reader, sanitized and loaded.
  const hookcase cases[] = {{"crash", "crashed (signal 6, Aborted)"},
                            {"hang", "timed out after 4 s"}};
  for (const hookcase& c : cases) {
    SCOPED_TRACE(c.hook);
    setenv(CHILDTESTHOOK, c.hook, 1);
    capturedlines errors;
    filescenes scenes(makeoptions({"--timeout", "4", fixture("water.xyz"), "--smiles", "O"}),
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
  filescenes slow(makeoptions({"--timeout", "4", "--smiles", chain, "--smiles", "O"}),
                  errors.stream);
  while (!slow.finished) slow.readrecord(-1);
  ASSERT_EQ(slow.records.size(), 1u);
  EXPECT_EQ(slow.records[0].name, "O");
  EXPECT_EQ(errors.text(), "molspin-open: " + chain + ": timed out after 4 s\n");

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
  filescenes scenes(makeoptions({fixture("tip4p-water.pdb")}), errors.stream);
  while (!scenes.finished) scenes.readrecord(-1);
  ASSERT_EQ(scenes.records.size(), 1u);
  const std::string text = errors.text();
  EXPECT_EQ(text.find("molspin-open: " + fixture("tip4p-water.pdb") + ": 2 warnings, first: "), 0u)
      << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
}

// A file of the text in a fresh folder, removed with it; the name may hold any byte.
class scratchinput {
 public:
  std::string folder, path;
  scratchinput(const std::string& name, const std::string& text) {
    char pattern[] = "/tmp/molspin-test-XXXXXX";
    folder = mkdtemp(pattern);
    path = folder + "/" + name;
    FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
  }
  ~scratchinput() {
    unlink(path.c_str());
    rmdir(folder.c_str());
  }
};

// Carbons 1.5 Å apart along a line: more atoms than bond orders are perceived for.
std::string makecarbonline(int nb) {
  std::string xyz = std::to_string(nb) + "\nline\n";
  for (int i = 0; i < nb; i++) xyz += "C " + std::to_string(1.5 * i) + " 0 0\n";
  return xyz;
}

TEST(FileScenes, WhatIsSaidOnStandardError) {
  const scratchinput large("large.xyz", makecarbonline(BONDORDERATOMLIMIT + 1));
  const std::string note =
      ": bonds stay single above " + std::to_string(BONDORDERATOMLIMIT) + " atoms\n";
  // The toolkit's own words for the damaged record, as a reader in this process gives them.
  moleculereader direct;
  chemicalmolecule unread;
  ASSERT_TRUE(direct.open(fixture("truncated.sdf")));
  ASSERT_EQ(direct.readnext(unread), READ_FAILED);
  ASSERT_EQ(direct.reason.rfind("damaged: Problems reading a MDL file", 0), 0u) << direct.reason;
  struct saidcase {
    std::vector<std::string> arguments;
    std::string said;
  };
  const saidcase Cases[] = {
      // Good files: nothing.
      {{fixture("four.sdf"), fixture("water.xyz"), fixture("glycine-conect.pdb")}, ""},
      // A damaged first record: its reason once, not again as a warning.
      {{fixture("truncated.sdf")},
       "molspin-open: " + fixture("truncated.sdf") + ": " + direct.reason + "\n"},
      // The bond-order note once a run, at the first file it fits.
      {{large.path, fixture("water.xyz"), large.path}, "molspin-open: " + large.path + note},
  };
  for (const saidcase& c : Cases) {
    SCOPED_TRACE(c.arguments[0]);
    capturedlines errors;
    filescenes scenes(makeoptions(c.arguments), errors.stream);
    while (!scenes.finished) scenes.readrecord(-1);
    EXPECT_EQ(errors.text(), c.said);
  }
}

TEST(FileScenes, ControlBytesOfNamesAndTitlesNeverReachTheTerminalRaw) {
  const scratchinput titled("osc\x1b]0;owned\x07.xyz", "1\n\x1b]0;title\x07\x1b[2J\nO 0 0 0\n");
  capturedlines errors;
  filescenes scenes(
      makeoptions({titled.path, titled.folder + "/gone\x1b[2J\n.sdf", "--smiles", "\x1b]0;x\x07"}),
      errors.stream);
  while (!scenes.finished) scenes.readrecord(-1);
  EXPECT_EQ(errors.text(), "molspin-open: " + titled.folder +
                               "/gone\\x1b[2J\\n.sdf: no such file\n"
                               "molspin-open: \\x1b]0;x\\x07: SMILES not understood\n");
  ASSERT_EQ(scenes.records.size(), 1u);
  EXPECT_EQ(scenes.title(0), "molspin-open - \\x1b]0;title\\x07\\x1b[2J (1/1)");
}

// Records of one helium atom each, the smallest a file can hold.
std::string makeheliums(int nb) {
  std::string sdf;
  for (int i = 0; i < nb; i++)
    sdf +=
        "helium\n\n\n  1  0  0  0  0  0  0  0  0  0999 V2000\n"
        "    0.0000    0.0000    0.0000 He  0  0  0  0  0  0  0  0  0  0  0  0\nM  END\n$$$$\n";
  return sdf;
}

TEST(FileScenes, ScenesStopAtTheirCountSaidOnce) {
  const scratchinput many("heliums.sdf", makeheliums(SCENEBUDGETCOUNT + 1));
  capturedlines errors;
  filescenes scenes(makeoptions({many.path, fixture("water.xyz")}), errors.stream);
  while (!scenes.finished) scenes.readrecord(-1);
  EXPECT_EQ(scenes.records.size(), SCENEBUDGETCOUNT);
  EXPECT_EQ(scenes.source.nbscenes, static_cast<int>(SCENEBUDGETCOUNT));
  EXPECT_EQ(errors.text(), "molspin-open: " + many.path + ": showing the first " +
                               std::to_string(SCENEBUDGETCOUNT) + " molecules\n");
  EXPECT_FALSE(scenes.readrecord(-1));  // and reading is over for good
  EXPECT_EQ(scenes.title(0), "molspin-open - helium (1/" + std::to_string(SCENEBUDGETCOUNT) + ")");
}

TEST(FileScenes, ScenesStopAtTheirBytesButTheFirstIsAlwaysKept) {
  capturedlines quiet;
  filescenes whole(makeoptions({fixture("four.sdf")}), quiet.stream);
  while (!whole.finished) whole.readrecord(-1);
  ASSERT_EQ(whole.records.size(), 4u);
  struct budgetcase {
    size_t bytes;
    size_t nbkept;
    const char* said;
  };
  const budgetcase Cases[] = {
      {0, 1, "showing the first molecule only"},
      {measurerecord(whole.records[0]) + measurerecord(whole.records[1]), 2,
       "showing the first 2 molecules"},
  };
  for (const budgetcase& c : Cases) {
    SCOPED_TRACE(c.bytes);
    capturedlines errors;
    filescenes scenes(makeoptions({fixture("four.sdf")}), errors.stream);
    scenes.budgetbytes = c.bytes;
    while (!scenes.finished) scenes.readrecord(-1);
    ASSERT_EQ(scenes.records.size(), c.nbkept);
    EXPECT_EQ(errors.text(), "molspin-open: " + fixture("four.sdf") + ": " + c.said + "\n");
  }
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
