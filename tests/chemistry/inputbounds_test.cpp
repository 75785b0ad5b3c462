// Inputs past the reading bounds: a line too long, a whole input that expands too far.
#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <sstream>
#include <string>

#include "chemistry/gzinput.h"
#include "chemistry/moleculereader.h"
#include "fixtures.h"

namespace {

std::string readfixture(const std::string& name) {
  std::ifstream in(fixturepath(name), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A PDB's lines with a REMARK line of the given length before them.
std::string withremark(const std::string& pdb, size_t length) {
  return "REMARK 99 " + std::string(length, 'x') + "\n" + pdb;
}

// nbcopies gzip members of the same bytes, one after the other, as gzread reads them: one
// stream expanding to nbcopies times the text.
void writegzipcopies(const std::string& path, const std::string& text, int nbcopies) {
  const std::string member = path + ".member";
  gzFile out = gzopen(member.c_str(), "wb9");
  ASSERT_NE(out, nullptr);
  ASSERT_EQ(gzwrite(out, text.data(), unsigned(text.size())), int(text.size()));
  gzclose(out);
  std::ifstream in(member, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  std::remove(member.c_str());
  std::ofstream whole(path, std::ios::binary);
  for (int i = 0; i < nbcopies; i++) whole << bytes.str();
}

// A streamed format gives what came before the long line, then the reason.
TEST(InputBounds, LongLineEndsAStreamedFile) {
  scratchfile file(".sdf", readfixture("ethanol.sdf") + std::string(MAXLINELENGTH + 1, ' '));
  moleculereader reader;
  ASSERT_TRUE(reader.open(file.path)) << reader.reason;
  chemicalmolecule molecule;
  ASSERT_EQ(reader.readnext(molecule), READ_MOLECULE) << reader.reason;
  EXPECT_EQ(molecule.title, "ethanol");
  EXPECT_EQ(reader.readnext(molecule), READ_FAILED);
  EXPECT_EQ(reader.reason, "too large: a line longer than 1 MiB");
}

// A file read whole is refused at open; a long line within the bound is read.
TEST(InputBounds, LongLineEndsAWholeFile) {
  struct linecase {
    size_t length;
    bool accepted;
  };
  const std::string pdb = readfixture("glycine-conect.pdb");
  for (const linecase& c : {linecase{MAXLINELENGTH - 1000, true}, linecase{MAXLINELENGTH, false}}) {
    SCOPED_TRACE(c.length);
    scratchfile file(".pdb", withremark(pdb, c.length));
    moleculereader reader;
    std::vector<chemicalmolecule> molecules = readall(reader, file.path);
    if (c.accepted) {
      ASSERT_EQ(molecules.size(), 1u) << reader.reason;
      EXPECT_EQ(molecules[0].atoms.size(), 10u);
    } else {
      EXPECT_TRUE(molecules.empty());
      EXPECT_EQ(reader.reason, "too large: a line longer than 1 MiB");
    }
  }
}

// Blank lines expand a thousand times: past the floor, the ratio stops them. The same lines in
// a streamed format cost no memory and are read as the format says.
TEST(InputBounds, WholeInputBoundByItsCompressedSize) {
  scratchfile bomb(".pdb.gz", "");
  writegzipcopies(bomb.path, std::string(size_t(64) << 20, '\n'), 5);  // 320 MiB from 320 kB
  moleculereader reader;
  EXPECT_FALSE(reader.open(bomb.path));
  EXPECT_EQ(reader.reason, "too large: over 100 times its compressed size");

  // A real structure, however often repeated, stays within it.
  scratchfile copies(".pdb.gz", "");
  writegzipcopies(copies.path, readfixture("glycine-conect.pdb"), 3);
  moleculereader structure;
  EXPECT_TRUE(structure.open(copies.path)) << structure.reason;
}

}  // namespace
