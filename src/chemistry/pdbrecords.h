// What gemmi reads wrong or not at all in a PDB file: old columns 73-80, elements, CONECT.
#ifndef MOLSPIN_CHEMISTRY_PDBRECORDS_H
#define MOLSPIN_CHEMISTRY_PDBRECORDS_H

#include <string>
#include <vector>

// How often the CONECT records of one atom serial list another; listed twice is a double bond.
struct conectlisting {
  int from = 0, to = 0;
  int nblisted = 0;
};

struct pdbrecords {
  // The file's text made plain for gemmi: columns 73-80 blanked where they hold an old
  // identification text instead of an element and charge, the element columns filled in from
  // the atom names where they hold no element, and CONECT records left out.
  std::string text;
  // Sorted by from and to; only serials some ATOM or HETATM record carries.
  std::vector<conectlisting> conect;
};

pdbrecords scanpdbrecords(const std::string& content);

#endif
