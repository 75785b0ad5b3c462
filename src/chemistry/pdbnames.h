// What PDB names tell on their own: the element of an atom name, and which residues are water.
#ifndef MOLSPIN_CHEMISTRY_PDBNAMES_H
#define MOLSPIN_CHEMISTRY_PDBNAMES_H

#include <string>

// What the name rules need to know of the residue an atom name stands in.
struct nameresidue {
  bool polymer = false;    // a standard amino acid, nucleotide or water: H, C, N, O, S, P only
  bool ion = false;        // one atom alone, or an atom named as its residue ("ZN" in ZN)
  bool justified = false;  // some name of it starts in column 14 or with a digit
};

// The element the name field (columns 13-16) gives, upper case ("C", "FE"), or "X" when it
// cannot be told: a name in mixed case ("Pt") spells its element, others follow the PDB rules.
std::string findelementofname(const std::string& field, const nameresidue& residue);

// Whether the residue (name as written, e.g. "HOH" or "TIP3") is one water molecule.
bool iswaterresidue(const std::string& residuename);

// Whether the atom name is a virtual site of a water model, not an atom: EP, LP (TIP5P), MW
// (TIP4P).
bool isvirtualsite(const std::string& atomname);

// Whether the residue is a standard amino acid or nucleotide, or a water.
bool isstandardresidue(const std::string& residuename);

#endif
