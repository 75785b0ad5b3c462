// Large scenes from plain data: atoms drawn from shared meshes instead of a mesh each.
#ifndef MOLSPIN_MOLECULE_SHAREDSCENE_H
#define MOLSPIN_MOLECULE_SHAREDSCENE_H

#include <vector>

#include "molecule/molecule3D.h"

// One atom: its centre in scene units (the molecule turns about the origin), its colour code, and
// the sphere scale and cube edge it shows as sphere and after Tab.
struct sharedatom {
  float x, y, z;
  int colorcode;
  int spherescale;
  int cubesize;
};

// One bond between atoms of the same list, by index; linktype 1, 2 or 3.
struct sharedbond {
  int atom1, atom2, linktype;
};

// Builds an empty molecule as spheres drawn from a mesh cache, one mesh per kind and size;
// leaves the camera alone. Bond indices must lie within the atom list.
void buildsharedscene(molecule3D& molecule, const std::vector<sharedatom>& atoms,
                      const std::vector<sharedbond>& bonds);

#endif
