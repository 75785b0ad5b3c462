// Lifetime of a molecule and the operations that act on all its atoms at once.
#include "molecule/molecule3D.h"

#include "molecule/meshcache.h"

// Empty first, so a number outside the catalogue leaves a well-defined record.
molecule3D::molecule3D(int n)
    : nbatoms(0), nblinks(0), atoms(nullptr), links(nullptr), number(0), sharedmeshes(nullptr) {
  setas(n);
}

molecule3D::~molecule3D() {
  destroyatoms();
  destroymolecule();
}

void molecule3D::init(int atomcount, int linkcount) {
  nbatoms = atomcount;
  nblinks = linkcount;
  atoms = new shape3D[atomcount];
  links = new moleculelink[linkcount];
}

void molecule3D::destroyatoms() {
  for (int i = 0; i < nbatoms; i++) atoms[i].setasnothing();
}

void molecule3D::destroymolecule() {
  if (atoms != nullptr) delete[] atoms;
  atoms = nullptr;
  if (links != nullptr) delete[] links;
  links = nullptr;
  delete sharedmeshes;
  sharedmeshes = nullptr;
  nbatoms = 0;
  nblinks = 0;
  number = 0;
}

void molecule3D::generateall() { generateorigins(atoms, nbatoms); }

void molecule3D::rotateall(float a, float b, float c) {
  for (int i = 0; i < nbatoms; i++) atoms[i].setallrotations(a, b, c);
}

void molecule3D::translateall(float dx, float dy, float dz) {
  for (int i = 0; i < nbatoms; i++) {
    atoms[i].worldorigin.x += dx;
    atoms[i].worldorigin.y += dy;
    atoms[i].worldorigin.z += dz;
  }
}
