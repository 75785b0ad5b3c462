// One bond between two atoms of a molecule.
#ifndef MOLSPIN_MOLECULE_MOLECULELINK_H
#define MOLSPIN_MOLECULE_MOLECULELINK_H

// No constructor: the fields hold no defined value until setlink fills them.
class moleculelink {
 public:
  int atom1;  // index in the molecule's atoms
  int atom2;
  int linktype;  // 1 single, 2 double, 3 triple

  void setlink(int first, int second, int type);
  ~moleculelink();  // zeroes the fields
};

#endif
