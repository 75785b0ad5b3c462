// Which reader a file goes to: formats by name or extension, and mmCIF told from small-molecule
// CIF.
#ifndef MOLSPIN_CHEMISTRY_MOLECULEFORMAT_H
#define MOLSPIN_CHEMISTRY_MOLECULEFORMAT_H

#include <string>

enum formatkind {
  FORMAT_UNKNOWN,          // no reader knows the name
  FORMAT_NOCOORDINATES,    // the toolkit knows it, but it carries no atom positions
  FORMAT_TOOLKIT,          // the toolkit reads it with its bonds
  FORMAT_TOOLKITBONDLESS,  // the toolkit reads it and has to find bonds and their orders
  FORMAT_SMILES,           // line notation: built in 3D record by record
  FORMAT_PDB,              // macromolecular formats, read by gemmi
  FORMAT_MMCIF,
  FORMAT_CIF,  // a .cif file: its content tells mmCIF from small-molecule CIF
};

struct moleculeformat {
  std::string name;  // the toolkit's name for it, lower case
  formatkind kind;
  bool whole = false;  // read whole into memory: its reader seeks, or needs all of the text
};

// The lower-case extension that names the format: "x.SDF" gives "sdf", "x.pdb.gz" gives "pdb";
// empty without one.
std::string findextension(const std::string& path);

// The format for a name as given with -i or taken from an extension, case-insensitive.
moleculeformat findmoleculeformat(const std::string& name);

// Whether CIF text is mmCIF: its first atom-site tag, wherever it stands (a large entry's
// header and entity tables come first), is "_atom_site." (category and item joined by a dot),
// where the small-molecule dictionary writes "_atom_site_fract_x" and the like. Tags in
// comments, quoted values and text fields do not count.
bool looksmmcif(const std::string& text);

#endif
