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
  bool whole;  // gemmi reads memory, CIF is told by its whole text, XYZ and CML readers seek
};

// clang-format off
const formatentry Formats[] = {
    {"sdf",    "sdf",    FORMAT_TOOLKIT,         false},
    {"sd",     "sdf",    FORMAT_TOOLKIT,         false},
    {"mol",    "mol",    FORMAT_TOOLKIT,         false},
    {"mdl",    "mdl",    FORMAT_TOOLKIT,         false},
    {"mol2",   "mol2",   FORMAT_TOOLKIT,         false},
    {"ml2",    "mol2",   FORMAT_TOOLKIT,         false},
    {"sy2",    "mol2",   FORMAT_TOOLKIT,         false},
    {"cml",    "cml",    FORMAT_TOOLKIT,         true},
    {"hin",    "hin",    FORMAT_TOOLKIT,         true},
    {"xyz",    "xyz",    FORMAT_TOOLKITBONDLESS, true},
    {"pdbqt",  "pdbqt",  FORMAT_TOOLKITBONDLESS, true},
    {"smi",    "smi",    FORMAT_SMILES,          false},
    {"smiles", "smi",    FORMAT_SMILES,          false},
    {"can",    "can",    FORMAT_SMILES,          false},
    {"pdb",    "pdb",    FORMAT_PDB,             true},
    {"ent",    "pdb",    FORMAT_PDB,             true},
    {"mmcif",  "mmcif",  FORMAT_MMCIF,           true},
    {"mcif",   "mmcif",  FORMAT_MMCIF,           true},
    {"cif",    "cif",    FORMAT_CIF,             true},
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

enum atomsitekind { ATOMSITE_NONE, ATOMSITE_MACROMOLECULAR, ATOMSITE_SMALLMOLECULE };

bool isblank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Where a token that starts at begin ends: a quoted value closes at its quote followed by a
// blank or the line's end, anything else at the next blank.
size_t findtokenend(const std::string& text, size_t begin, size_t end) {
  const char quote = text[begin];
  if (quote == '\'' || quote == '"') {
    for (size_t at = begin + 1; at < end; at++)
      if (text[at] == quote && (at + 1 == end || isblank(text[at + 1]))) return at + 1;
    return end;
  }
  size_t at = begin;
  while (at < end && !isblank(text[at])) at++;
  return at;
}

// Whether a tag names the atom sites, and as which dictionary writes them: mmCIF joins category
// and item with a dot (_atom_site.Cartn_x), the small-molecule dictionary with an underscore
// (_atom_site_fract_x). Tags are case-insensitive.
atomsitekind findtagkind(const std::string& text, size_t begin, size_t end) {
  static const char Category[] = "_atom_site";
  const size_t length = sizeof Category - 1;
  if (end - begin <= length) return ATOMSITE_NONE;
  for (size_t i = 0; i < length; i++)
    if (std::tolower(static_cast<unsigned char>(text[begin + i])) != Category[i])
      return ATOMSITE_NONE;
  const char joint = text[begin + length];
  if (joint == '.') return ATOMSITE_MACROMOLECULAR;
  if (joint == '_') return ATOMSITE_SMALLMOLECULE;
  return ATOMSITE_NONE;
}

// The first atom-site tag among the tokens of one line, outside quotes and comments.
atomsitekind findatomsitekind(const std::string& text, size_t from, size_t end) {
  size_t at = from;
  while (at < end) {
    if (isblank(text[at])) {
      at++;
      continue;
    }
    if (text[at] == '#') return ATOMSITE_NONE;
    const size_t tokenend = findtokenend(text, at, end);
    if (text[at] == '_') {
      const atomsitekind kind = findtagkind(text, at, tokenend);
      if (kind != ATOMSITE_NONE) return kind;
    }
    at = tokenend;
  }
  return ATOMSITE_NONE;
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
    if (lower == entry.name) return {entry.toolkitname, entry.kind, entry.whole};
  if (!lower.empty() && OpenBabel::OBConversion::FindFormat(lower.c_str()))
    return {lower, FORMAT_NOCOORDINATES};
  return {lower, FORMAT_UNKNOWN};
}

bool looksmmcif(const std::string& text) {
  size_t at = 0;
  while (at < text.size()) {
    size_t from = at;
    if (text[at] == ';') {  // a text field, up to the next line that starts with ';'
      const size_t close = text.find("\n;", at);
      if (close == std::string::npos) return false;
      from = close + 2;
    }
    size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    const int kind = findatomsitekind(text, from, end);
    if (kind != ATOMSITE_NONE) return kind == ATOMSITE_MACROMOLECULAR;
    at = end + 1;
  }
  return false;
}
