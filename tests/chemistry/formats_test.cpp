// Reading each fixture format: counts, formulae, models, conformers, and the reasons for bad files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>

#include "chemistry/moleculeformat.h"
#include "chemistry/moleculereader.h"
#include "fixtures.h"

namespace {

struct formatcase {
  const char* file;
  const char* format;  // as the reader names it
  int nbmolecules;
  const char* title;  // of the first molecule; extended XYZ's property line is none
  const char* formula;
  int nbatoms, nbsingle, nbdouble, nbtriple;
};

// clang-format off
const formatcase Formatcases[] = {
    {"ethanol.sdf",               "sdf",   1, "ethanol",          "C2H6O",     9, 8, 0, 0},
    {"caffeine-v3000.sdf",        "sdf",   1, "caffeine",         "C8H10N4O2", 24, 21, 4, 0},
    {"four.sdf",                  "sdf",   4, "water",            "H2O",       3, 2, 0, 0},
    {"benzene.mol2",              "mol2",  1, "benzene",          "C6H6",      12, 9, 3, 0},
    {"glycine-conect.pdb",        "pdb",   1, "",                 "C2H5NO2",   10, 8, 1, 0},
    {"serine-altloc-models.pdb",  "pdb",   2, "",                 "C3NO2",     6, 5, 0, 0},
    {"selenomethionine-part.cif", "mmcif", 1, "",                 "C3Se",      4, 3, 0, 0},
    {"water.xyz",                 "xyz",   1, "water",            "H2O",       3, 2, 0, 0},
    {"methanol-extended.xyz",     "xyz",   1, "",                 "CH4O",      6, 5, 0, 0},
    {"hydrogencyanide.cml",       "cml",   1, "hydrogen cyanide", "CHN",       3, 1, 0, 1},
    {"water-p1.cif",              "cif",   1, "water in a box",   "H2O",       3, 2, 0, 0},
    {"ethanol.sdf.gz",            "sdf",   1, "ethanol",          "C2H6O",     9, 8, 0, 0},
};
// clang-format on

TEST(ReadFormats, CountsAndFormulaOfEachFixture) {
  for (const formatcase& c : Formatcases) {
    SCOPED_TRACE(c.file);
    moleculereader reader;
    std::vector<chemicalmolecule> molecules = readall(reader, fixturepath(c.file));
    EXPECT_EQ(reader.reason, "");
    EXPECT_EQ(reader.format, c.format);
    ASSERT_EQ(int(molecules.size()), c.nbmolecules);
    const chemicalmolecule& first = molecules[0];
    EXPECT_EQ(first.title, c.title);
    EXPECT_EQ(first.formula, c.formula);
    EXPECT_EQ(int(first.atoms.size()), c.nbatoms);
    EXPECT_EQ(countbonds(first, 1), c.nbsingle);
    EXPECT_EQ(countbonds(first, 2), c.nbdouble);
    EXPECT_EQ(countbonds(first, 3), c.nbtriple);
    EXPECT_EQ(int(first.bonds.size()), c.nbsingle + c.nbdouble + c.nbtriple);
    for (const chemicalbond& bond : first.bonds) {
      EXPECT_NE(bond.atom1, bond.atom2);
      EXPECT_LT(bond.atom1, c.nbatoms);
      EXPECT_LT(bond.atom2, c.nbatoms);
    }
  }
}

// obabel's own "formula atoms bonds" per molecule, the title stripped off the front.
std::vector<std::string> askobabel(const std::string& path) {
  std::string command = "obabel '" + path + "' -otxt --append 'formula atoms bonds' 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::vector<std::string> answers;
  char line[4096];
  while (pipe && fgets(line, sizeof line, pipe.get())) {
    std::istringstream words(line);
    std::vector<std::string> fields;
    for (std::string word; words >> word;) fields.push_back(word);
    if (fields.size() >= 3)
      answers.push_back(fields[fields.size() - 3] + " " + fields[fields.size() - 2] + " " +
                        fields.back());
  }
  return answers;
}

// Files the obabel program reads the same way: gemmi's PDB reading must agree with it too.
TEST(ReadFormats, AgreesWithObabel) {
  for (const char* file :
       {"four.sdf", "caffeine-v3000.sdf", "benzene.mol2", "glycine-conect.pdb", "water.xyz",
        "methanol-extended.xyz", "hydrogencyanide.cml", "water-p1.cif", "ethanol.sdf.gz"}) {
    SCOPED_TRACE(file);
    moleculereader reader;
    std::vector<std::string> ours;
    for (const chemicalmolecule& m : readall(reader, fixturepath(file)))
      ours.push_back(m.formula + " " + std::to_string(m.atoms.size()) + " " +
                     std::to_string(m.bonds.size()));
    EXPECT_EQ(ours, askobabel(fixturepath(file)));
  }
}

TEST(ReadFormats, MultiRecordTitlesAndCharges) {
  moleculereader reader;
  std::vector<chemicalmolecule> molecules = readall(reader, fixturepath("four.sdf"));
  ASSERT_EQ(molecules.size(), 4u);
  EXPECT_EQ(molecules[1].title, "ammonium");
  EXPECT_EQ(molecules[1].charge, 1);
  EXPECT_EQ(molecules[1].formula, "H4N+");
  EXPECT_EQ(molecules[2].charge, -1);
  EXPECT_EQ(molecules[2].formula, "C2H3O2-");
  EXPECT_EQ(countbonds(molecules[3], 2), 3);  // aromatic ring, alternated
}

// An SDF record without atoms between two molecules is skipped with a warning, and the reading
// goes on past it.
TEST(ReadFormats, EmptyRecordInsideSkipped) {
  std::ifstream in(fixturepath("ethanol.sdf"));
  std::stringstream ethanol;
  ethanol << in.rdbuf();
  scratchfile sdf(".sdf", ethanol.str() +
                              "nothing\n  handmade\n\n  0  0  0  0  0  0  0  0  0  0999 V2000\n"
                              "M  END\n$$$$\n" +
                              ethanol.str());
  moleculereader reader;
  EXPECT_EQ(readall(reader, sdf.path).size(), 2u);
  EXPECT_EQ(reader.reason, "");
  EXPECT_EQ(reader.report.firstwarning, "1 empty records skipped before record 3");
}

// Two models, each with OG at A (occupancy 0.6) and at B, 0.8 Å from A: close enough that a
// kept alternate would bond to its twin.
TEST(ReadFormats, ModelsApartFirstConformerOnly) {
  moleculereader reader;
  std::vector<chemicalmolecule> models = readall(reader, fixturepath("serine-altloc-models.pdb"));
  ASSERT_EQ(models.size(), 2u);
  for (const chemicalmolecule& model : models) {
    ASSERT_EQ(model.atoms.size(), 6u);
    const chemicalatom& og = model.atoms[5];
    EXPECT_EQ(og.serial, 6);
    EXPECT_DOUBLE_EQ(og.y, -0.77);
    EXPECT_EQ(og.residuename, "SER");
    EXPECT_EQ(og.residuenumber, 1);
    EXPECT_EQ(og.chainid, "A");
    for (const chemicalbond& bond : model.bonds)
      EXPECT_FALSE(model.atoms[bond.atom1].serial == 7 || model.atoms[bond.atom2].serial == 7);
  }
  EXPECT_DOUBLE_EQ(models[0].atoms[0].x, 0.0);
  EXPECT_DOUBLE_EQ(models[1].atoms[0].x, 0.1);
}

// Each residue's structure in file order, as the file says it (HELIX, SHEET, struct_sheet_range)
// or, where it says nothing, as its backbone's hydrogen bonds give it: the helix whole, the
// hairpin's strands short of the two residues each side of the turn whose bonds are bent. The
// atom names as the file writes them, through either toolkit.
struct structurecase {
  const char* file;
  const char* structure;  // one mark per residue's Cα
};

// clang-format off
const structurecase Structurecases[] = {
    {"helixpeptide.pdb",         "LLLLHHHHHHHHHHHHHHHHHHLLLL"},
    {"helixpeptide-nohelix.pdb", "LLLLHHHHHHHHHHHHHHHHHHLLLL"},
    {"helixpeptide.mol2",        "LLLLHHHHHHHHHHHHHHHHHHLLLL"},
    {"hairpin.pdb",              "LLEEEEEEEEELLEEEEEEEEELL"},
    {"hairpin.cif",              "LLEEEEEEEEELLEEEEEEEEELL"},
    {"hairpin-nosheet.pdb",      "LLEEEEEEELLLLLLEEEEEEELL"},
};
// clang-format on

TEST(ReadFormats, AtomNamesAndSecondaryStructure) {
  for (const structurecase& c : Structurecases) {
    SCOPED_TRACE(c.file);
    moleculereader reader;
    std::vector<chemicalmolecule> molecules = readall(reader, fixturepath(c.file));
    ASSERT_EQ(molecules.size(), 1u);
    std::string structure;
    for (const chemicalatom& atom : molecules[0].atoms)
      if (atom.name == "CA") structure += atom.structure;
    EXPECT_EQ(structure, c.structure);
    EXPECT_EQ(molecules[0].atoms[0].name, "N");
  }
}

TEST(ReadFormats, UpperCaseSeIsSelenium) {
  moleculereader reader;
  std::vector<chemicalmolecule> molecules =
      readall(reader, fixturepath("selenomethionine-part.cif"));
  ASSERT_EQ(molecules.size(), 1u);
  EXPECT_EQ(molecules[0].atoms[2].atomicnumber, 34);
  EXPECT_EQ(molecules[0].atoms[2].symbol, "Se");
  EXPECT_EQ(reader.report.nbwarnings, 0);
}

// Reads the fixture as standard input, restoring the test's own afterwards.
std::vector<chemicalmolecule> readasstandardinput(moleculereader& reader, const std::string& path,
                                                  const char* format) {
  int saved = dup(0);
  int fd = open(path.c_str(), O_RDONLY);
  dup2(fd, 0);
  close(fd);
  std::vector<chemicalmolecule> molecules = readall(reader, "-", format);
  dup2(saved, 0);
  close(saved);
  return molecules;
}

TEST(ReadFormats, StandardInputWithNamedFormat) {
  struct stdincase {
    const char* file;
    const char* format;
    const char* readas;
    size_t nbmolecules;
  };
  const stdincase Cases[] = {
      {"four.sdf", "SDF", "sdf", 4},
      {"ethanol.sdf.gz", "sdf", "sdf", 1},
      {"serine-altloc-models.pdb", "pdb", "pdb", 2},
      {"selenomethionine-part.cif", "cif", "mmcif", 1},
      {"water-p1.cif", "cif", "cif", 1},
  };
  for (const stdincase& c : Cases) {
    SCOPED_TRACE(c.file);
    moleculereader reader;
    std::vector<chemicalmolecule> molecules =
        readasstandardinput(reader, fixturepath(c.file), c.format);
    EXPECT_EQ(reader.reason, "");
    EXPECT_EQ(reader.format, c.readas);
    EXPECT_EQ(molecules.size(), c.nbmolecules);
  }
}

// What a record is made of, to compare two readings of it.
std::string describe(const chemicalmolecule& m) {
  std::ostringstream text;
  text << m.title << " | " << m.formula << " |";
  for (const chemicalatom& a : m.atoms)
    text << ' ' << a.atomicnumber << '@' << a.x << ',' << a.y << ',' << a.z;
  text << " |";
  for (const chemicalbond& b : m.bonds) text << ' ' << b.atom1 << '-' << b.atom2 << '=' << b.order;
  return text.str();
}

std::vector<std::string> describeall(const std::vector<chemicalmolecule>& molecules) {
  std::vector<std::string> described;
  described.reserve(molecules.size());
  for (const chemicalmolecule& m : molecules) described.push_back(describe(m));
  return described;
}

struct multirecordcase {
  const char* file;
  const char* format;  // as the reader names it, and as named for standard input
  size_t nbrecords;
};

// clang-format off
const multirecordcase Multirecordcases[] = {
    {"methanol-frames.xyz",      "xyz",   3},  // the toolkit's XYZ reader seeks between frames
    {"four.sdf",                 "sdf",   4},
    {"three.mol2",               "mol2",  3},
    {"two.cml",                  "cml",   2},
    {"serine-altloc-models.pdb", "pdb",   2},
    {"serine-models.cif",        "mmcif", 2},
};
// clang-format on

// Reads the file as a shell's <(cat FILE) gives it: a /dev/fd path to a pipe, read only once.
std::vector<chemicalmolecule> readthroughpipe(moleculereader& reader, const std::string& path,
                                              const char* format) {
  const std::string text = readtext(path);
  int ends[2];
  if (text.size() > 65536 || pipe(ends) != 0) return {};  // more would not fit the pipe
  const bool written = write(ends[1], text.data(), text.size()) == ssize_t(text.size());
  close(ends[1]);
  std::vector<chemicalmolecule> molecules;
  if (written) molecules = readall(reader, "/dev/fd/" + std::to_string(ends[0]), format);
  close(ends[0]);
  return molecules;
}

// Every record of every multi-record format, plain, gzipped, from standard input and through a
// pipe, the same.
TEST(ReadFormats, EveryRecordPlainGzippedAndFromStandardInput) {
  for (const multirecordcase& c : Multirecordcases) {
    SCOPED_TRACE(c.file);
    moleculereader plainreader;
    const std::vector<std::string> plain = describeall(readall(plainreader, fixturepath(c.file)));
    EXPECT_EQ(plainreader.reason, "");
    EXPECT_EQ(plainreader.format, c.format);
    ASSERT_EQ(plain.size(), c.nbrecords);
    EXPECT_NE(plain.front(), plain.back());  // the records are not one read again

    const std::string name = c.file;
    const gzippedcopy gzipped(fixturepath(c.file), name.substr(name.rfind('.')) + ".gz");
    moleculereader gzreader;
    EXPECT_EQ(describeall(readall(gzreader, gzipped.path)), plain);
    EXPECT_EQ(gzreader.reason, "");
    EXPECT_EQ(gzreader.format, c.format);

    for (const std::string& path : {fixturepath(c.file), gzipped.path}) {
      moleculereader stdinreader;
      EXPECT_EQ(describeall(readasstandardinput(stdinreader, path, c.format)), plain) << path;
      EXPECT_EQ(stdinreader.reason, "");
      moleculereader pipereader;
      EXPECT_EQ(describeall(readthroughpipe(pipereader, path, c.format)), plain) << path;
      EXPECT_EQ(pipereader.reason, "");
    }
  }
}

struct failurecase {
  const char* path;  // a fixture's name, or a path of its own when it starts with '/'
  const char* format;
  const char* reason;
};

// clang-format off
const failurecase Failurecases[] = {
    {"/nonexistent/ethanol.sdf", "",    "no such file"},
    {"",                         "",    "is a folder"},
    {"notes.txt",                "",    "not a molecule format"},
    {"ethanol.sdf",              "txt", "not a molecule format"},
    {"ethanol.sdf",              "inchi", "not a molecule format"},
    {"water.qqq",                "",    "unknown format"},
    {"empty.sdf",                "",    "empty file"},
    {"garbage.sdf",              "",    "damaged: not readable as sdf"},
    {"garbage.sdf",              "pdb", "no atoms"},
    {"notes.txt",                "xyz",
     "damaged: Problems reading an XYZ file: The first line must contain the number of atoms."},
    {"-",                        "",    "standard input needs its format named"},
};
// clang-format on

TEST(ReadFormats, FailuresGiveReasons) {
  for (const failurecase& c : Failurecases) {
    std::string path = c.path[0] == '/' || c.path[0] == '-' ? c.path : fixturepath(c.path);
    SCOPED_TRACE(path + " as " + c.format);
    moleculereader reader;
    std::vector<chemicalmolecule> molecules = readall(reader, path, c.format);
    EXPECT_TRUE(molecules.empty());
    EXPECT_EQ(reader.reason, c.reason);
    chemicalmolecule molecule;
    EXPECT_EQ(reader.readnext(molecule), READ_END);  // a failed reader stays finished
  }
}

TEST(ReadFormats, TruncatedRecordSaysWhatIsMissing) {
  moleculereader reader;
  EXPECT_TRUE(readall(reader, fixturepath("truncated.sdf")).empty());
  EXPECT_EQ(reader.reason.rfind("damaged: ", 0), 0u) << reader.reason;
  EXPECT_NE(reader.reason.find("atom block"), std::string::npos) << reader.reason;
}

TEST(ReadFormats, PermissionDenied) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  scratchfile locked(".sdf", "");
  chmod(locked.path.c_str(), 0);
  moleculereader reader;
  EXPECT_FALSE(reader.open(locked.path));
  EXPECT_EQ(reader.reason, "permission denied");
}

// Past the two reasons of its own, an unopenable path is said in the system's words.
TEST(ReadFormats, OtherOpenErrorsSayTheSystemsReason) {
  std::string folder = std::filesystem::temp_directory_path().string() + "/molspin-test-XXXXXX";
  ASSERT_NE(mkdtemp(&folder[0]), nullptr);
  const std::string first = folder + "/a.sdf", second = folder + "/b.sdf";
  ASSERT_EQ(symlink("b.sdf", first.c_str()), 0);
  ASSERT_EQ(symlink("a.sdf", second.c_str()), 0);
  scratchfile plain(".sdf", "");
  const std::pair<std::string, std::string> cases[] = {
      {first, "too many levels of symbolic links"},
      {plain.path + "/ethanol.sdf", "not a directory"},
  };
  for (const auto& [path, reason] : cases) {
    moleculereader reader;
    EXPECT_FALSE(reader.open(path));
    EXPECT_EQ(reader.reason, reason) << path;
  }
  std::filesystem::remove_all(folder);
}

// A PDB that ends after the last model with an empty one gives no empty molecule.
TEST(ReadFormats, NoEmptyMoleculeAfterLastModel) {
  scratchfile pdb(".pdb",
                  "MODEL        1\n"
                  "HETATM    1  O   HOH A   1       0.000   0.000   0.000  1.00  0.00           O\n"
                  "ENDMDL\nMODEL        2\nENDMDL\nEND\n");
  moleculereader reader;
  EXPECT_EQ(readall(reader, pdb.path).size(), 1u);
  EXPECT_EQ(reader.reason, "");
}

struct extensioncase {
  const char* path;
  const char* extension;
};

// clang-format off
const extensioncase Extensioncases[] = {
    {"a.sdf", "sdf"}, {"dir.v2/A.SDF", "sdf"}, {"x.pdb.gz", "pdb"}, {"x.Cif.GZ", "cif"},
    {"noextension", ""}, {"dir.d/noextension", ""}, {"x.gz", ""},
};
// clang-format on

TEST(MoleculeFormat, ExtensionLooksThroughGz) {
  for (const extensioncase& c : Extensioncases)
    EXPECT_EQ(findextension(c.path), c.extension) << c.path;
}

struct cifcase {
  const char* text;
  bool mmcif;
};

// clang-format off
const cifcase Cifcases[] = {
    {"data_x\nloop_\n_atom_site.id\n_atom_site.type_symbol\n1 C\n", true},
    {"data_x\n_atom_site.id 1\n", true},
    {"data_x\r\n_ATOM_SITE.Cartn_x 1\r\n", true},                    // tags ignore case
    {"data_x\n_cell.length_a 5 _atom_site.id 1\n", true},              // not first on its line
    {"data_x\nloop_\n_atom_site_label\n_atom_site_fract_x\nC1 0.5\n", false},
    {"data_x\n_atom_site_label C1\n_atom_site.id 1\n", false},         // the first one decides
    {"data_x\n_cell_length_a 5\n# a note on _atom_site.id\n", false},  // a comment
    {"data_x\n_cell_length_a 5\n'x_atom_site.id'\n", false},
    {"data_x\n_title 'see _atom_site.id' _atom_site_label C1\n", false},  // a quoted value
    {"data_x\n_details\n;\n_atom_site.id in a text field\n;\n_atom_site_label C1\n", false},
    {"data_x\n_details\n;\nno end to the text field\n_atom_site.id 1\n", false},
    {"data_x\n_atom_sites.fract_tran 1\n_atom_site_label C1\n", false},  // another category
    {"", false},
};
// clang-format on

TEST(MoleculeFormat, MmcifToldByItsFirstAtomSiteTag) {
  for (const cifcase& c : Cifcases) EXPECT_EQ(looksmmcif(c.text), c.mmcif) << c.text;
}

// A large entry's header and entity tables before its atom sites: a sequence loop of about a
// megabyte, with text fields naming the other dictionary's tags.
std::string padcif(const std::string& text) {
  std::string padding =
      "_struct.title\n;\n_atom_site_label and _atom_site_fract_x are not here\n;\n"
      "loop_\n_entity_poly_seq.entity_id\n_entity_poly_seq.num\n_entity_poly_seq.mon_id\n";
  for (int i = 1; padding.size() < (1 << 20); i++) padding += "1 " + std::to_string(i) + " ALA\n";
  const size_t firstline = text.find('\n') + 1;
  return text.substr(0, firstline) + padding + text.substr(firstline);
}

struct cifroutecase {
  const char* file;
  bool padded;
  const char* format;
  size_t nbatoms;
};

// clang-format off
const cifroutecase Cifroutecases[] = {
    {"selenomethionine-part.cif", false, "mmcif", 4},
    {"selenomethionine-part.cif", true,  "mmcif", 4},  // its atom sites past the first megabyte
    {"water-p1.cif",              false, "cif",   3},
};
// clang-format on

// The same content under a .cif name, plain and gzipped, goes to the reader its tags call for.
TEST(MoleculeFormat, CifFileRoutedByContent) {
  for (const cifroutecase& c : Cifroutecases) {
    SCOPED_TRACE(std::string(c.file) + (c.padded ? " padded" : ""));
    const std::string text = readtext(fixturepath(c.file));
    const scratchfile copy(".CIF", c.padded ? padcif(text) : text);
    const gzippedcopy gzipped(copy.path, ".cif.gz");
    for (const std::string& path : {copy.path, gzipped.path}) {
      moleculereader reader;
      const std::vector<chemicalmolecule> molecules = readall(reader, path);
      EXPECT_EQ(reader.reason, "");
      EXPECT_EQ(reader.format, c.format) << path;
      ASSERT_EQ(molecules.size(), 1u) << path;
      EXPECT_EQ(molecules[0].atoms.size(), c.nbatoms);
    }
  }
}

}  // namespace
