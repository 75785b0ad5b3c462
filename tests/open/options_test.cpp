// The command line: every option read into the record, every mistake refused (exit code 2).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "front/openoptions.h"
#include "molecule/colourschemes.h"
#include "render/drawstyles.h"

namespace {

// One command line without the program's name. To test a new option, add a case here and a check
// of its field in the loop below, under the same word.
struct optionscase {
  std::vector<std::string> arguments;
  bool accepted;
  // For a refused case the word need only occur somewhere in the error. For an accepted one it
  // selects the field that should differ from its default, so it must match a word the loop
  // compares with; a misspelt one would make the loop expect defaults throughout.
  const char* what;  // a field the case sets, or a word of the error
};

// clang-format off
const optionscase OptionsCases[] = {
    {{"a.sdf"},                           true,  "inputs"},
    {{"-i", "sdf", "-"},                  true,  "format"},
    {{"--smiles", "CCO"},                 true,  "smiles"},
    {{"--smiles=CCO", "b.pdb"},           true,  "smiles"},
    {{"--info", "a.sdf"},                 true,  "info"},
    {{"--fullscreen", "a.sdf"},           true,  "fullscreen"},
    {{"--spin", "a.sdf"},                 true,  "spin"},
    {{"--size", "1280x720", "a.sdf"},     true,  "size"},
    {{"--size=screen", "a.sdf"},          true,  "screen"},
    {{"--picture-scale", "3", "a.sdf"},   true,  "scale"},
    {{"--timeout", "2.5", "a.sdf"},       true,  "timeout"},
    {{"--timeout=7", "a.sdf"},            true,  "timeout"},
    {{"--memory-limit", "300", "a.sdf"},  true,  "memorylimit"},
    {{"--memory-limit=300", "a.sdf"},     true,  "memorylimit"},
    {{"--snapshot", "o.png", "a.sdf"},    true,  "snapshot"},
    {{"--style", "cartoon", "a.pdb"},     true,  "style"},
    {{"--help"},                          true,  "help"},
    {{"--version"},                       true,  "version"},
    {{"--style=sticks", "a.sdf"},         true,  "style"},
    {{"--colour=chain", "a.sdf"},         true,  "colour"},
    {{"--", "--info"},                    true,  "inputs"},
    {{},                                  false, "no molecule"},
    {{"--info"},                          false, "no molecule"},
    {{"--frobnicate", "a.sdf"},           false, "unknown option"},
    {{"-x", "a.sdf"},                     false, "unknown option"},
    {{"-i"},                              false, "needs a value"},
    {{"--smiles"},                        false, "needs a value"},
    {{"--smiles="},                       false, "SMILES"},
    {{"--timeout", "0", "a.sdf"},         false, "positive"},
    {{"--timeout", "-3", "a.sdf"},        false, "positive"},
    {{"--timeout", "soon", "a.sdf"},      false, "positive"},
    {{"--timeout", "nan", "a.sdf"},       false, "positive"},
    {{"--memory-limit", "0", "a.sdf"},    false, "whole number of MB"},
    {{"--memory-limit", "1.5", "a.sdf"},  false, "whole number of MB"},
    {{"--memory-limit", "-8", "a.sdf"},   false, "whole number of MB"},
    {{"--memory-limit", "99999999999999999999", "a.sdf"}, false, "whole number of MB"},
    {{"--memory-limit", "1048577", "a.sdf"}, false, "whole number of MB"},
    {{"--info=yes", "a.sdf"},             false, "takes no value"},
    {{"--style", "Sticks", "a.sdf"},      false, "ball-and-stick, spacefill, sticks, wireframe or cartoon, not 'Sticks'"},
    {{"--colour", "cpk", "a.sdf"},        false, "element, chain, structure or molspin, not 'cpk'"},
    {{"--style"},                         false, "needs a value"},
    {{"--size", "1280", "a.sdf"},         false, "WIDTHxHEIGHT"},
    {{"--size", "1280x", "a.sdf"},        false, "WIDTHxHEIGHT"},
    {{"--size", "x720", "a.sdf"},         false, "WIDTHxHEIGHT"},
    {{"--size", "319x240", "a.sdf"},      false, "WIDTHxHEIGHT"},
    {{"--size", "7681x720", "a.sdf"},     false, "WIDTHxHEIGHT"},
    {{"--size", "800x4321", "a.sdf"},     false, "WIDTHxHEIGHT"},
    {{"--size", "-800x600", "a.sdf"},     false, "WIDTHxHEIGHT"},
    {{"--size", "800x600x16", "a.sdf"},   false, "WIDTHxHEIGHT"},
    {{"--size", "big", "a.sdf"},          false, "WIDTHxHEIGHT"},
    {{"--picture-scale", "0", "a.sdf"},   false, "1 to 4"},
    {{"--picture-scale", "5", "a.sdf"},   false, "1 to 4"},
    {{"--picture-scale", "2.5", "a.sdf"}, false, "1 to 4"},
    {{"--info", "--snapshot", "o.png", "a.sdf"}, false, "together"},
};
// clang-format on

TEST(OpenOptions, EachOptionIsReadAndEachMistakeRefused) {
  for (const optionscase& c : OptionsCases) {
    // A new record each time, since the checks below count on every field the case does not set
    // still having its default.
    openoptions options;
    const bool accepted = parseoptions(c.arguments, options);
    std::string line;
    for (const std::string& a : c.arguments) line += a + " ";
    SCOPED_TRACE(line);
    // An ASSERT, so the first case wrongly accepted or refused ends the whole table. The trace
    // above adds the command line to the failure, as the table's cases have no names.
    ASSERT_EQ(accepted, c.accepted) << options.error;
    const std::string what = c.what;
    if (!c.accepted) {
      EXPECT_NE(options.error.find(what), std::string::npos) << options.error;
      // After a refusal just the error is checked, not what the other fields were left holding.
      continue;
    }
    EXPECT_TRUE(options.error.empty());
    if (what == "format") {
      EXPECT_EQ(options.format, "sdf");
      ASSERT_EQ(options.inputs.size(), 1u);
      EXPECT_EQ(options.inputs[0].text, "-");
    }
    if (what == "smiles") {
      // At least one and not exactly one, because "--smiles=CCO b.pdb" gives two inputs; the
      // SMILES comes first in both cases.
      ASSERT_GE(options.inputs.size(), 1u);
      EXPECT_TRUE(options.inputs[0].smiles);
      EXPECT_EQ(options.inputs[0].text, "CCO");
    }
    // One of these cases is "-- --info": after the bare "--" the word is an input like any other.
    // That it did not also work as the option is seen at the info check below, which expects false
    // here.
    if (what == "inputs") {
      ASSERT_EQ(options.inputs.size(), 1u);
      EXPECT_FALSE(options.inputs[0].smiles);
    }
    // From here on each field is checked in every accepted case, for its set value or its default,
    // so an option that spills into another field is caught. With "--spin a.sdf", for example,
    // spin must be true while info, fullscreen and help stay false.
    EXPECT_EQ(options.info, what == "info");
    EXPECT_EQ(options.fullscreen, what == "fullscreen");
    EXPECT_EQ(options.spin, what == "spin");
    // "--size=screen" has the word "screen", not "size", so it expects width and height to stay 0
    // and screensize to be set instead.
    EXPECT_EQ(options.width, what == "size" ? 1280 : 0);
    EXPECT_EQ(options.height, what == "size" ? 720 : 0);
    EXPECT_EQ(options.screensize, what == "screen");
    EXPECT_EQ(options.picturescale, what == "scale" ? 3 : 1);
    EXPECT_EQ(options.help, what == "help");
    EXPECT_EQ(options.version, what == "version");
    EXPECT_EQ(options.snapshot, what == "snapshot" ? "o.png" : "");
    // Two cases share the word, one for each way of writing the value, "--style cartoon" and
    // "--style=sticks", so either style passes. Without the option the style is -1, meaning none
    // was chosen.
    if (what == "style")
      EXPECT_TRUE(options.style == findstyle("cartoon") || options.style == findstyle("sticks"));
    else
      EXPECT_EQ(options.style, -1);
    EXPECT_EQ(options.colours, what == "colour" ? COLOURSCHAIN : COLOURSELEMENT);
    // Comparing with == is sound here because 2.5 and 7 have exact binary values. The two cases
    // cover the value as a separate argument and after an equals sign.
    if (what == "timeout")
      EXPECT_TRUE(options.timeout == 2.5 || options.timeout == 7);
    else
      EXPECT_EQ(options.timeout, DEFAULTTIMEOUT);
    EXPECT_EQ(options.memorylimit, what == "memorylimit" ? 300 : DEFAULTMEMORYLIMIT);
  }
}

TEST(OpenOptions, InputsKeepTheirOrder) {
  openoptions options;
  // Each --smiles takes just the argument after it, so files and SMILES alternate: the odd places,
  // 1 and 3, are the SMILES "O" and "N". The count is asserted next because the loop indexes four
  // inputs.
  ASSERT_TRUE(parseoptions({"a.sdf", "--smiles", "O", "b.pdb", "--smiles", "N"}, options));
  ASSERT_EQ(options.inputs.size(), 4u);
  const char* texts[] = {"a.sdf", "O", "b.pdb", "N"};
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(options.inputs[i].text, texts[i]);
    EXPECT_EQ(options.inputs[i].smiles, i % 2 == 1);
  }
}

TEST(OpenOptions, UsageNamesEveryOptionAndTheKeyCard) {
  const std::string usage = formatusage();
  // The one-letter keys are searched for with the spaces around them, as they stand in the key
  // card; a bare "r" or "c" would be found inside some other word and prove nothing. Changing the
  // card's column spacing can therefore fail this test.
  for (const char* word : {"-i FORMAT",  "--smiles",
                           "--info",     "--fullscreen",
                           "--timeout",  "--memory-limit MB",
                           "--snapshot", "--style",
                           "--colour",   "--help",
                           "--version",  "--spin",
                           "--size",     "--picture-scale",
                           "Tab",        "h, F1",
                           "space",      "  o   ",
                           "  r ",       "  c ",
                           "  w ",       "  y ",
                           "  z "})
    EXPECT_NE(usage.find(word), std::string::npos) << word;
}

}  // namespace
