// The formats molspin reads, and the rule that splits .cif files between the two readers.
#include "chemistry/moleculeformat.h"

#include <openbabel/obconversion.h>

#include <algorithm>
#include <cctype>

namespace {

struct formatentry {
  const char* name;  // as written by users and in extensions
  const char* toolkitname;
  formatkind kind;
};

// clang-format off
const formatentry Formats[] = {
    {"sdf",    "sdf",    FORMAT_TOOLKIT},
    {"sd",     "sdf",    FORMAT_TOOLKIT},
    {"mol",    "mol",    FORMAT_TOOLKIT},
    {"mdl",    "mdl",    FORMAT_TOOLKIT},
    {"mol2",   "mol2",   FORMAT_TOOLKIT},
    {"ml2",    "mol2",   FORMAT_TOOLKIT},
    {"sy2",    "mol2",   FORMAT_TOOLKIT},
    {"cml",    "cml",    FORMAT_TOOLKIT},
    {"hin",    "hin",    FORMAT_TOOLKIT},
    {"xyz",    "xyz",    FORMAT_TOOLKITBONDLESS},
    {"pdbqt",  "pdbqt",  FORMAT_TOOLKITBONDLESS},
    {"smi",    "smi",    FORMAT_SMILES},
    {"smiles", "smi",    FORMAT_SMILES},
    {"can",    "can",    FORMAT_SMILES},
    {"pdb",    "pdb",    FORMAT_PDB},
    {"ent",    "pdb",    FORMAT_PDB},
    {"mmcif",  "mmcif",  FORMAT_MMCIF},
    {"mcif",   "mmcif",  FORMAT_MMCIF},
    {"cif",    "cif",    FORMAT_CIF},
};
// clang-format on

std::string lowercase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string lastextension(const std::string& name) {
  size_t slash = name.find_last_of('/');
  size_t dot = name.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  return lowercase(name.substr(dot + 1));
}

}  // namespace

std::string findextension(const std::string& path) {
  std::string extension = lastextension(path);
  if (extension != "gz") return extension;
  return lastextension(path.substr(0, path.size() - 3));
}

moleculeformat findmoleculeformat(const std::string& name) {
  std::string lower = lowercase(name);
  for (const formatentry& entry : Formats)
    if (lower == entry.name) return {entry.toolkitname, entry.kind};
  if (!lower.empty() && OpenBabel::OBConversion::FindFormat(lower.c_str()))
    return {lower, FORMAT_NOCOORDINATES};
  return {lower, FORMAT_UNKNOWN};
}

bool looksmmcif(const std::string& text) {
  size_t at = 0;
  while ((at = text.find("_atom_site.", at)) != std::string::npos) {
    if (at == 0 || text[at - 1] == '\n' || text[at - 1] == ' ' || text[at - 1] == '\t') return true;
    at++;
  }
  return false;
}
