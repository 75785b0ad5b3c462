// Each known toolkit fault as a row: which formats, and what in the content sets it off.
#include "toolkitdenylist.h"

namespace {

// Open Babel 3.1.1's V3000 reader (MDL formats) takes the fields of its lines without counting
// them: an atom line short of its six fields, an atom block cut off, a short BEGIN line each end
// in SIGSEGV or a use after free (obabel itself dies on the first two). Any record that may be
// V3000 stays out.
bool mayholdv3000(const std::string& content) { return content.find("V30") != std::string::npos; }

// Its CIF reader applies the symmetry operations it finds, and on some damaged ones (an
// unclosed quote running into the next lines) SpaceGroup::AddTransform loops for ever; obabel
// itself hangs. A small-molecule CIF with a table of operations stays out.
bool holdssymmetryoperations(const std::string& content) {
  return content.find("_symmetry_equiv_pos") != std::string::npos ||
         content.find("_space_group_symop") != std::string::npos;
}

// Formats out as a whole. Its HIN reader takes the fields of its lines without counting them: a
// bond count beyond the pairs on an atom line, a "mol" line run into its atoms by a carriage
// return, each end in SIGSEGV. Building 3D coordinates from SMILES runs its force field: seconds
// for a larger string, no fault of ours.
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
    {"hin", anything},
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
