// Helices and strands of a protein found from its backbone's hydrogen bonds (Kabsch and Sander).
#ifndef MOLSPIN_CHEMISTRY_SECONDARYSTRUCTURE_H
#define MOLSPIN_CHEMISTRY_SECONDARYSTRUCTURE_H

#include <string>
#include <vector>

const char STRUCTURE_HELIX = 'H';   // α-helix
const char STRUCTURE_STRAND = 'E';  // β-strand, in a ladder of two bridges or more
const char STRUCTURE_LOOP = '-';    // anything else, and residues without a whole backbone

struct backbonepoint {
  double x = 0, y = 0, z = 0;  // ångström
  bool present = false;
};

// One amino-acid residue as the file gives it, in file order; a chain's residues follow each
// other, and a new chain id (or a C-N gap over 2.5 Å) breaks the chain.
struct backboneresidue {
  std::string chainid;
  int number = 0;
  std::string name;  // "PRO" has no amide hydrogen to give
  backbonepoint n, ca, c, o;
  backbonepoint h;  // the amide hydrogen where the file has one; else placed from C=O before it
};

// One code per residue, in the order given: STRUCTURE_HELIX, STRUCTURE_STRAND or STRUCTURE_LOOP.
std::vector<char> assignsecondarystructure(const std::vector<backboneresidue>& residues);

#endif
