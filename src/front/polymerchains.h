// The polymer chains of a scene: runs of residues whose Cα (proteins) or P (nucleic acids) atoms
// follow each other at bonding distance along one chain of the file.
#ifndef MOLSPIN_FRONT_POLYMERCHAINS_H
#define MOLSPIN_FRONT_POLYMERCHAINS_H

#include <vector>

#include "front/scenerecord.h"

// Farthest apart, in ångström, that consecutive trace atoms still count as linked: Cα to Cα of a
// peptide bond is 3.8 Å, P to P along a nucleic acid up to about 7 Å.
const double ALPHALINK = 4.2;
const double PHOSPHATELINK = 7.5;

// A residue of a chain: its atoms are atoms [firstatom, endatom) of the record, consecutive.
struct polymerresidue {
  int trace;  // its Cα or P atom
  int guide;  // the atom the ribbon leans towards (O of a peptide, C4' of a nucleotide), or -1
  int firstatom, endatom;
  char structure;  // 'H', 'E' or 'L', from its trace atom's facts
};

class polymerchain {
 public:
  bool nucleic = false;
  std::vector<polymerresidue> residues;  // two or more
};

// In file order. A residue is the run of atoms sharing chain, residue name and number; one with a
// carbon named CA or a phosphorus named P (not a calcium ion) may be part of a chain; ligands,
// ions, waters and lone residues are not.
std::vector<polymerchain> findpolymerchains(const scenerecord& record);

// The number of residues of the longest chain, 0 without any.
int longestchain(const std::vector<polymerchain>& chains);

#endif
