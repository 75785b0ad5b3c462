// Each known toolkit fault as a row: which formats, and what in the content sets it off.
#include "toolkitdenylist.h"

#include <cstdlib>
#include <sstream>
#include <vector>

namespace {

// Open Babel 3.1.1's V3000 reader (MDL formats) takes six fields of every atom line without
// counting them, and runs past the end of a file cut inside the atom block: both die by SIGSEGV
// (obabel itself does). "M  V30 index type x y z map" are eight fields.
const size_t V3000ATOMFIELDS = 8;

size_t countfields(const std::string& line) {
  std::istringstream words(line);
  std::string word;
  size_t nb = 0;
  while (words >> word) nb++;
  return nb;
}

bool damagedv3000atoms(const std::string& content) {
  std::istringstream lines(content);
  std::string line;
  bool inatoms = false;
  while (std::getline(lines, line)) {
    if (line.find("BEGIN ATOM") != std::string::npos)
      inatoms = true;
    else if (line.find("END ATOM") != std::string::npos)
      inatoms = false;
    else if (inatoms && countfields(line) < V3000ATOMFIELDS)
      return true;
  }
  return inatoms;
}

// Its HIN reader takes as many bond pairs as an atom line's bond count says, without counting
// the fields that follow: SIGSEGV past the line's end.
const size_t HINBONDCOUNTFIELD = 10;  // "atom n - C ** - charge x y z nbonds (partner type)..."

bool shorthinbonds(const std::string& content) {
  std::istringstream lines(content);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::vector<std::string> fields;
    for (std::string word; words >> word;) fields.push_back(word);
    if (fields.size() <= HINBONDCOUNTFIELD) continue;
    const long nbbonds = std::strtol(fields[HINBONDCOUNTFIELD].c_str(), nullptr, 10);
    if (nbbonds > 0 && static_cast<size_t>(nbbonds) > (fields.size() - HINBONDCOUNTFIELD - 1) / 2)
      return true;
  }
  return false;
}

// Its CIF reader's space-group parser runs for minutes on a symmetry operation that holds other
// characters than an operation's (a 376-byte file took over 25 s).
bool damagedsymmetryoperation(const std::string& content) {
  std::istringstream lines(content);
  std::string line;
  bool inoperations = false;
  while (std::getline(lines, line)) {
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) continue;
    if (line.find("_symmetry_equiv_pos_as_xyz") != std::string::npos ||
        line.find("_space_group_symop_operation_xyz") != std::string::npos) {
      inoperations = true;
    } else if (line[first] == '_' || line.compare(first, 5, "loop_") == 0) {
      inoperations = false;
    } else if (inoperations && line.find_first_not_of("xyzXYZ0123456789+-*/., '\"\t\r", first) !=
                                   std::string::npos) {
      return true;
    }
  }
  return false;
}

// Building 3D coordinates from SMILES runs Open Babel's force field: seconds for a larger
// string, no fault of ours.
bool anything(const std::string&) { return true; }

struct toolkitfault {
  const char* format;  // the toolkit's name for the format, as moleculeformat.name gives it
  bool (*setsoff)(const std::string& content);
};

// clang-format off
const toolkitfault ToolkitFaults[] = {
    {"sdf", damagedv3000atoms},
    {"mol", damagedv3000atoms},
    {"mdl", damagedv3000atoms},
    {"hin", shorthinbonds},
    {"cif", damagedsymmetryoperation},
    {"smi", anything},
    {"can", anything},
};
// clang-format on

}  // namespace

bool knowntoolkitfault(const moleculeformat& format, const std::string& content) {
  for (const toolkitfault& fault : ToolkitFaults)
    if (format.name == fault.format && fault.setsoff(content)) return true;
  return false;
}
