// Each known toolkit fault as a row: which formats, and what in the content sets it off.
#include "toolkitdenylist.h"

#include <cstdlib>
#include <sstream>
#include <vector>

namespace {

// Open Babel 3.1.1's V3000 reader (MDL formats) takes the fields of its lines without counting
// them: an atom line short of its six fields, an atom block cut off, a short BEGIN line each end
// in SIGSEGV or a use after free (obabel itself dies on the first two). Any record that may be
// V3000 stays out.
bool mayholdv3000(const std::string& content) { return content.find("V30") != std::string::npos; }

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

// Its CIF reader applies the symmetry operations it finds, and on some damaged ones (an
// unclosed quote running into the next lines) SpaceGroup::AddTransform loops for ever; obabel
// itself hangs. A small-molecule CIF with a table of operations stays out.
bool holdssymmetryoperations(const std::string& content) {
  return content.find("_symmetry_equiv_pos") != std::string::npos ||
         content.find("_space_group_symop") != std::string::npos;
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
    {"sdf", mayholdv3000},
    {"mol", mayholdv3000},
    {"mdl", mayholdv3000},
    {"hin", shorthinbonds},
    {"cif", holdssymmetryoperations},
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
