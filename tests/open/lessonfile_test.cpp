// Lesson lines into scenes, how a lesson is told from a molecule file, a lesson with a bad line,
// and captions wrapped to the window.
#include "front/lessonfile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "front/captionlines.h"
#include "render/drawstyles.h"

namespace {

// One lesson line and what should come of it. The relative paths are read against the folder /l/,
// so "caffeine.sdf" becomes "/l/caffeine.sdf", while an absolute path and a SMILES text stay as
// written.
struct linecase {
  const char* line;
  bool scene;
  const char* text;  // the scene's input, or a word of why it is none ("" for a skipped line)
  const char* caption;
  bool smiles;
  int nbsettings;
};

// clang-format off
const linecase LineCases[] = {
    {"caffeine.sdf | Caffeine: find the two rings", true, "/l/caffeine.sdf", "Caffeine: find the two rings", false, 0},
    {"  sub/water.xyz|Water  \r", true, "/l/sub/water.xyz", "Water", false, 0},
    {"/abs/b.pdb | B | style=cartoon colour=chain", true, "/abs/b.pdb", "B", false, 2},
    {"smiles:c1ccccc1O | Phenol", true, "c1ccccc1O", "Phenol", true, 0},
    {"a.sdf |", true, "/l/a.sdf", "", false, 0},
    {"", false, "", "", false, 0},
    {"   ", false, "", "", false, 0},
    {"# a comment | with a bar", false, "", "", false, 0},
    {"caffeine.sdf", false, "'|'", "", false, 0},
    {" | A caption", false, "no molecule", "", false, 0},
    {"smiles: | Nothing", false, "no SMILES", "", false, 0},
    {"a.sdf | A | style", false, "KEY=VALUE", "", false, 0},
    {"a.sdf | A | =x", false, "KEY=VALUE", "", false, 0},
    {"a.sdf | A | style=ribbons", false, "no style named 'ribbons'", "", false, 0},
    {"a.sdf | A | colour=cpk", false, "no colour named 'cpk'", "", false, 0},
    {"a.sdf | A | size=3", false, "no setting 'size'", "", false, 0},
};
// clang-format on

TEST(LessonFile, LinesBecomeScenesOrSayWhyNot) {
  for (const linecase& c : LineCases) {
    // A new scene and reason for each line, so no settings or error text carry over from the case
    // before.
    openinput scene;
    std::string why;
    ASSERT_EQ(readlessonline(c.line, "/l/", scene, why), c.scene) << c.line << ": " << why;
    if (!c.scene) {
      // A skipped line has "" as its text, and find("") succeeds in any string, so this check
      // passes whatever the reason says. The next one makes up for it: the reason must be empty
      // exactly when the line is blank or a comment, which is how a skipped line is told from a
      // bad one.
      EXPECT_NE(why.find(c.text), std::string::npos) << c.line << ": " << why;
      EXPECT_EQ(why.empty(), std::string(c.text).empty()) << c.line;
      continue;
    }
    EXPECT_EQ(scene.text, c.text) << c.line;
    EXPECT_EQ(scene.caption, c.caption) << c.line;
    EXPECT_EQ(scene.smiles, c.smiles) << c.line;
    EXPECT_TRUE(scene.firstonly) << c.line;
    EXPECT_EQ(static_cast<int>(scene.settings.size()), c.nbsettings) << c.line;
  }
  openinput scene;
  std::string why;
  ASSERT_TRUE(readlessonline("a | b | style=cartoon colour=chain", "", scene, why));
  EXPECT_EQ(scene.settings[0].first, "style");
  EXPECT_EQ(scene.settings[0].second, "cartoon");
  EXPECT_EQ(scene.settings[1].first, "colour");
  // The C++ escape \a is the single byte 7. The caption must hold four printable characters in its
  // place: a backslash, x, 0 and 7.
  ASSERT_TRUE(readlessonline("a.sdf | bell\a here", "", scene, why));
  EXPECT_EQ(scene.caption, "bell\\x07 here") << "no control character reaches the picture";
}

TEST(LessonFile, SettingsBecomeTheScenesChoicesAndLeaveTheRest) {
  openinput scene;
  std::string why;
  ASSERT_TRUE(readlessonline("a.pdb | A | colour=chain style=spacefill", "", scene, why)) << why;
  viewchoices choices;
  // Set beforehand to show that applysettings leaves it alone: the line names just colour and
  // style, so hydrogens must still be 0 and waters still -1 afterwards.
  choices.hydrogens = 0;
  applysettings(scene, choices);
  EXPECT_EQ(choices.style, STYLESPACEFILL);
  EXPECT_EQ(choices.colours, COLOURSCHAIN);
  EXPECT_EQ(choices.hydrogens, 0);
  EXPECT_EQ(choices.waters, -1);
  ASSERT_TRUE(readlessonline("a.pdb | A", "", scene, why));
  applysettings(scene, choices);
  EXPECT_EQ(choices.style, STYLESPACEFILL) << "a scene without settings changes nothing";
}

// A folder of its own for each test, removed with all its files when the object goes out of scope,
// so the paths that write returns are good only while it lives.
class scratchfolder {
 public:
  std::string path;
  scratchfolder() {
    // An array and not a pointer to a literal, because mkdtemp overwrites the six X's in place to
    // make the name unique.
    char name[] = "/tmp/lessonfile-XXXXXX";
    path = mkdtemp(name);
  }
  ~scratchfolder() { EXPECT_EQ(std::system(("rm -rf '" + path + "'").c_str()), 0); }
  std::string write(const std::string& name, const std::string& text) const {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before its path is returned. Writing the same name again replaces the old
    // text.
    std::ofstream(path + "/" + name) << text;
    return path + "/" + name;
  }
};

TEST(LessonFile, ToldByItsNameOrItsFirstLine) {
  scratchfolder folder;
  struct {
    const char* name;
    const char* text;
    // formatgiven stands for a format named with -i. The name a.lesson wins even then, but b.txt
    // is judged by its text: the comment and the blank line are passed over, "x.sdf | X" decides,
    // and the bad line after it does not matter. f.sdf holds the same scene line and is still no
    // lesson.
    bool formatgiven, lesson;
  } Cases[] = {
      {"a.lesson", "anything at all", false, true},
      {"a.lesson", "x.sdf | X", true, true},
      {"b.txt", "# notes\n\nx.sdf | X\nnot a scene\n", false, true},
      {"c.txt", "x.sdf | X\n", true, false},  // -i xyz: a .txt is a molecule file
      {"d.txt", "3\nwater\nO 0 0 0\n", false, false},
      {"e.txt", "", false, false},
      {"f.sdf", "x.sdf | X\n", false, false},
  };
  for (const auto& c : Cases)
    EXPECT_EQ(islessonfile(folder.write(c.name, c.text), c.formatgiven), c.lesson) << c.name;
  EXPECT_FALSE(islessonfile(folder.path + "/none.txt", false));
}

TEST(LessonFile, ABadLineIsNamedAndTheRestKeptInPlace) {
  scratchfolder folder;
  const std::string lesson =
      folder.write("class.lesson",
                   "# four scenes\nwater.xyz | Water\nbroken line\n\nsmiles:CCO | Ethanol\n"
                   "caffeine.sdf | Caffeine | style=cartoon\n");
  // The lesson stands between two other inputs to show that its scenes take its place in the
  // order. Three inputs, less the lesson, plus its three good scenes make five.
  std::vector<openinput> inputs(3);
  inputs[0].text = "before.sdf";
  inputs[1].text = lesson;
  inputs[2].smiles = true;
  inputs[2].text = "N";
  char* said = nullptr;
  size_t saidsize = 0;
  FILE* errors = open_memstream(&said, &saidsize);
  expandlessons(inputs, false, errors);
  // open_memstream sets said and saidsize only on a flush or close, so the stream must be closed
  // before they are read. The buffer then belongs to the test, which frees it after copying.
  std::fclose(errors);
  const std::string text(said, saidsize);
  std::free(said);
  EXPECT_EQ(text, "molspin-open: " + lesson + ":3: no '|' between the molecule and its caption\n");
  ASSERT_EQ(inputs.size(), 5u);
  const char* texts[] = {"before.sdf", "water.xyz", "CCO", "caffeine.sdf", "N"};
  for (size_t i = 0; i < inputs.size(); i++)
    EXPECT_NE(inputs[i].text.find(texts[i]), std::string::npos) << i << ": " << inputs[i].text;
  EXPECT_EQ(inputs[1].text, folder.path + "/water.xyz") << "relative to the lesson's folder";
  EXPECT_EQ(inputs[1].reportname, lesson + ":2: water.xyz");
  EXPECT_EQ(inputs[3].caption, "Caffeine");
  EXPECT_TRUE(inputs[4].caption.empty());
}

struct wrapcase {
  const char* text;
  // Counted in characters, not bytes: the Å and ö case has a first word of 8 characters but 10
  // bytes in UTF-8, and it must fit whole in a width of 9. At that width "three four" would take
  // 10, so "three" stands alone, and the third line, with text still left over, is cut to "four
  // f...", exactly 9 with its dots. A word longer than the width is broken, and an empty caption
  // gives no lines.
  int width;
  std::vector<std::string> lines;
};

// clang-format off
const wrapcase WrapCases[] = {
    {"Water", 20, {"Water"}},
    {"the two rings of caffeine", 12, {"the two", "rings of", "caffeine"}},
    {"one two three four five six seven", 9, {"one two", "three", "four f..."}},
    {"abcdefghijklmnop", 6, {"abcdef", "ghijkl", "mnop"}},
    {"\u00C5ngstr\u00F6m units", 9, {"\u00C5ngstr\u00F6m", "units"}},
    {"", 10, {}},
};
// clang-format on

TEST(CaptionLines, WordsWrapToThreeLinesAtMost) {
  for (const wrapcase& c : WrapCases) EXPECT_EQ(wrapcaption(c.text, c.width), c.lines) << c.text;
}

}  // namespace
