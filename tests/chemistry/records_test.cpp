// The plain records' helpers: Hill formulae, element facts, the --info line and the byte form.
#include <gtest/gtest.h>

#include <cstring>

#include "chemistry/elementdata.h"
#include "chemistry/hillformula.h"
#include "chemistry/infoline.h"
#include "chemistry/moleculewire.h"
#include "chemistry/printabletext.h"

namespace {

// Only the symbol is filled in, in the order given; each other field keeps what chemicalatom
// starts with. That is enough for the formula, which these tests build from symbols and a charge.
std::vector<chemicalatom> makeatoms(const std::vector<const char*>& symbols) {
  std::vector<chemicalatom> atoms;
  for (const char* symbol : symbols) {
    atoms.emplace_back();
    atoms.back().symbol = symbol;
  }
  return atoms;
}

// A charge of 0 adds nothing and a single one adds just its sign, as in "H4N+". Larger ones put a
// space before the number, so that in "O4S 2-" the 2 can't be read as part of the atom count.
struct formulacase {
  std::vector<const char*> symbols;
  int charge;
  const char* formula;
};

TEST(HillFormula, CarbonFirstThenHydrogenThenAlphabetical) {
  const formulacase Cases[] = {
      {{"O", "H", "C", "H", "H", "H"}, 0, "CH4O"},
      {{"Se", "C", "C", "C"}, 0, "C3Se"},
      {{"Cl", "C", "Br", "H"}, 0, "CHBrCl"},
      {{"O", "H", "H"}, 0, "H2O"},  // no carbon: H is just alphabetical
      {{"Na", "Cl"}, 0, "ClNa"},
      {{"N", "H", "H", "H", "H"}, 1, "H4N+"},
      {{"O", "S", "O", "O", "O"}, -2, "O4S 2-"},
      {{"C", "C", "O", "O", "H", "H", "H"}, -1, "C2H3O2-"},
      {{"C"}, 127, "C 127+"},
      {{"N"}, -4856, "N 4856-"},
      {{}, 0, ""},
  };
  for (const formulacase& c : Cases)
    EXPECT_EQ(makehillformula(makeatoms(c.symbols), c.charge), c.formula) << c.formula;
}

// Numbers outside 1 to NBELEMENTS, negative ones included, get the symbol "X", carbon's radius of
// 0.76 and magenta, so callers have something to draw. The tolerance of 0.005 matches expected
// values written to two decimals.
TEST(ElementData, KnownElementsAndFallback) {
  struct elementcase {
    int atomicnumber;
    const char* symbol;
    const char* name;
    double radius, red, green, blue;
  };
  const elementcase Cases[] = {
      {6, "C", "Carbon", 0.76, 0.40, 0.40, 0.40},
      {8, "O", "Oxygen", 0.66, 1.00, 0.05, 0.05},
      {26, "Fe", "Iron", 1.32, 0.88, 0.40, 0.20},
      {0, "X", "unknown", 0.76, 1.0, 0.0, 1.0},
      {-3, "X", "unknown", 0.76, 1.0, 0.0, 1.0},
      {NBELEMENTS + 1, "X", "unknown", 0.76, 1.0, 0.0, 1.0},
  };
  for (const elementcase& c : Cases) {
    SCOPED_TRACE(c.atomicnumber);
    elementinfo info = findelement(c.atomicnumber);
    EXPECT_EQ(info.symbol, c.symbol);
    EXPECT_EQ(info.name, c.name);
    EXPECT_NEAR(info.covalentradius, c.radius, 0.005);
    EXPECT_NEAR(info.red, c.red, 0.005);
    EXPECT_NEAR(info.green, c.green, 0.005);
    EXPECT_NEAR(info.blue, c.blue, 0.005);
  }
  EXPECT_EQ(findelement(34).symbol, "Se");
  // NBELEMENTS is itself a valid number, the last one; the fallback starts one above it.
  EXPECT_EQ(findelement(NBELEMENTS).atomicnumber, NBELEMENTS);
}

chemicalmolecule makeformaldehydelike(const char* title) {
  chemicalmolecule molecule;
  molecule.title = title;
  molecule.atoms = makeatoms({"C", "O", "N", "C"});
  // Each bond is two atom indices counted from 0, then the order. There is one bond of each order,
  // so the info line must count 1 single, 1 double and 1 triple.
  molecule.bonds = {{0, 1, 2}, {0, 2, 1}, {2, 3, 3}};
  // Written by hand, not computed: it has to be kept in step with the atoms above.
  molecule.formula = "C2NO";
  return molecule;
}

// An empty title is replaced by the file's name without its directory, while the start of the line
// keeps the whole path.
TEST(InfoLine, ExactFormatAndNameFallback) {
  EXPECT_EQ(formatinfoline("dir/x.sdf", 3, makeformaldehydelike("thing")),
            "dir/x.sdf:3: thing; C2NO; 4 atoms; 3 bonds (1 single, 1 double, 1 triple)");
  EXPECT_EQ(formatinfoline("dir/x.sdf", 1, makeformaldehydelike("")),
            "dir/x.sdf:1: x.sdf; C2NO; 4 atoms; 3 bonds (1 single, 1 double, 1 triple)");
}

TEST(InfoLine, TitleAndNameWithControlBytesStayOneLine) {
  EXPECT_EQ(formatinfoline("dir/a\nb.sdf", 1, makeformaldehydelike("\x1b]0;owned\x07\x1b[2J")),
            "dir/a\\nb.sdf:1: \\x1b]0;owned\\x07\\x1b[2J; C2NO; 4 atoms; 3 bonds (1 single, 1 "
            "double, 1 triple)");
}

// Backslashes are not doubled, which is why a second pass leaves escaped text as it is. The nul
// case passes its length of 8, since a plain literal would end at the zero byte. The literals are
// split before "2J" because a hex escape takes every hex digit after it and would swallow the 2.
TEST(PrintableText, EveryControlByteButTabEscaped) {
  struct textcase {
    std::string text, printed;
  };
  const textcase Cases[] = {
      {"caffeine \xC3\x85 \t x", "caffeine \xC3\x85 \t x"},  // UTF-8 and tab kept
      {"a\nb\rc", "a\\nb\\rc"},
      {"\x1b]0;title\x07", "\\x1b]0;title\\x07"},
      {std::string("nul\0here", 8), "nul\\x00here"},
      {"del\x7f", "del\\x7f"},
      {"csi\xc2\x9b"
       "2J",
       "csi\\xc2\\x9b"
       "2J"},                    // C1 control as UTF-8
      {"\xc2\xa0", "\xc2\xa0"},  // no-break space is no control
      {"\x1f\x20", "\\x1f "},
      {"back\\slash", "back\\slash"},
  };
  for (const textcase& c : Cases) {
    EXPECT_EQ(makeprintable(c.text), c.printed);
    EXPECT_EQ(makeprintable(c.printed), c.printed);  // a second pass adds nothing
  }
  for (int byte = 0; byte < 256; byte++) {
    const std::string printed = makeprintable(std::string(1, char(byte)));
    // The unsigned type matters: where char is signed, bytes from 0x80 up would be negative and
    // fail the test against 0x20.
    for (unsigned char c : printed) EXPECT_TRUE(c == '\t' || (c >= 0x20 && c != 0x7f)) << byte;
  }
}

// The rule of equals signs, the banner line and the "WARNING:" label are dropped, and the
// remaining lines are joined by single spaces. Later warnings raise the count but leave the first
// text in place.
TEST(ReadReport, FirstWarningFlattenedFromToolkitBanner) {
  readreport report;
  report.addwarning(
      "==============================\n*** Open Babel Warning  in ReadMolecule\n"
      "  WARNING: Problems reading a file\nMissing data\n\n");
  report.addwarning("second");
  EXPECT_EQ(report.nbwarnings, 2);
  EXPECT_EQ(report.firstwarning, "Problems reading a file Missing data");
}

TEST(MoleculeWire, RoundTripKeepsEveryField) {
  chemicalmolecule molecule = makeformaldehydelike("a title");
  // The values follow the order in which chemicalatom declares its fields, so reordering those
  // breaks this line. They all differ, so two swapped fields would show. 1.5 and -2.25 would
  // survive a trip through float, but 1e-9 would not.
  molecule.atoms[1] = {8, "O", 1.5, -2.25, 1e-9, "HOH", -7, "B", 12345, "OW", 'E'};
  molecule.charge = -2;
  std::string stream;
  appendframe(stream, WIRE_MOLECULE, encodemolecule(molecule));
  appendframe(stream, WIRE_END, "");
  char tag;
  std::string payload;
  // A taken frame is removed from the front of the stream, so the next call finds WIRE_END and the
  // stream ends up empty.
  ASSERT_TRUE(takeframe(stream, tag, payload));
  EXPECT_EQ(tag, WIRE_MOLECULE);
  chemicalmolecule back;
  ASSERT_TRUE(decodemolecule(payload, back));
  EXPECT_EQ(back.title, "a title");
  EXPECT_EQ(back.charge, -2);
  EXPECT_EQ(back.formula, "C2NO");
  const chemicalatom& o = back.atoms[1];
  EXPECT_EQ(o.atomicnumber, 8);
  EXPECT_EQ(o.symbol, "O");
  EXPECT_EQ(o.x, 1.5);
  EXPECT_EQ(o.y, -2.25);
  EXPECT_EQ(o.z, 1e-9);
  EXPECT_EQ(o.residuename, "HOH");
  EXPECT_EQ(o.residuenumber, -7);
  EXPECT_EQ(o.chainid, "B");
  EXPECT_EQ(o.serial, 12345);
  EXPECT_EQ(o.name, "OW");
  EXPECT_EQ(o.structure, 'E');
  ASSERT_EQ(back.bonds.size(), 3u);
  EXPECT_EQ(back.bonds[2].atom1, 2);
  EXPECT_EQ(back.bonds[2].atom2, 3);
  EXPECT_EQ(back.bonds[2].order, 3);
  ASSERT_TRUE(takeframe(stream, tag, payload));
  EXPECT_EQ(tag, WIRE_END);
  EXPECT_TRUE(stream.empty());
}

TEST(MoleculeWire, DamagedPayloadsRefused) {
  std::string whole = encodemolecule(makeformaldehydelike("t"));
  chemicalmolecule back;
  // Every proper prefix must be refused, the empty one included, and so must one byte too many: a
  // payload counts only if decoding uses it up exactly.
  for (size_t cut = 0; cut < whole.size(); cut++)
    EXPECT_FALSE(decodemolecule(whole.substr(0, cut), back)) << cut;
  EXPECT_FALSE(decodemolecule(whole + "x", back));
  // A bond to an atom the molecule lacks: its first index is the second-last bond's field.
  std::string badbond = whole;
  int32_t outside = 99;
  // Overwriting in place keeps the length right, so only the index can cause the refusal: four
  // atoms allow 0 to 3, not 99. The offset is the room of three int32_t values and depends on how
  // the payload ends.
  std::memcpy(&badbond[whole.size() - 12], &outside, sizeof outside);
  EXPECT_FALSE(decodemolecule(badbond, back));
}

// False means that more bytes are needed, and the stream is left whole so the caller can append to
// it and try again.
TEST(MoleculeWire, FramesWaitForAllTheirBytes) {
  std::string stream;
  appendframe(stream, WIRE_FAILED, "no atoms");
  std::string partial = stream.substr(0, stream.size() - 1);
  char tag;
  std::string payload;
  EXPECT_FALSE(takeframe(partial, tag, payload));
  EXPECT_EQ(partial.size(), stream.size() - 1);  // nothing taken
  ASSERT_TRUE(takeframe(stream, tag, payload));
  EXPECT_EQ(payload, "no atoms");
  // The tag byte is followed by a four-byte length, here with all bits set. Waiting for that many
  // bytes would stall the reader, so takeframe returns true with tag 0 to report a broken stream.
  std::string huge = std::string(1, WIRE_MOLECULE) + std::string("\xff\xff\xff\xff", 4);
  ASSERT_TRUE(takeframe(huge, tag, payload));
  EXPECT_EQ(tag, 0);
}

}  // namespace
