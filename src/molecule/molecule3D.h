// What the viewer shows: atoms (shapes) and the bonds between them.
#ifndef MOLSPIN_MOLECULE_MOLECULE3D_H
#define MOLSPIN_MOLECULE_MOLECULE3D_H

#include "geometry/shape3D.h"
#include "molecule/moleculelink.h"

class meshcache;

// Empty (counts 0, arrays null), built by setas, or stripped (atoms without meshes). A scene of
// buildsharedscene is stripped for good: its atoms are drawn from sharedmeshes.
class molecule3D {
 public:
  int nbatoms;
  int nblinks;
  shape3D* atoms;           // owned, nbatoms shapes, or null
  moleculelink* links;      // owned, nblinks bonds, or null
  int number;               // catalogue entry last passed to setas
  meshcache* sharedmeshes;  // owned; null: each atom owns its mesh, else atoms are stripped

  explicit molecule3D(int n);  // starts empty, then builds catalogue entry n
  ~molecule3D();               // destroyatoms, then destroymolecule
  molecule3D(const molecule3D&) = delete;
  molecule3D& operator=(const molecule3D&) = delete;

  // New arrays of empty shapes and unfilled bonds; only on an empty molecule.
  void init(int atomcount, int linkcount);
  void destroyatoms();     // every atom loses its mesh, keeps position, angles, type and colour
  void destroymolecule();  // releases both arrays and empties the record; safe to repeat
  void generateall();      // world, aligned and screen stages of every atom, in index order
  void rotateall(float a, float b, float c);
  void translateall(float dx, float dy, float dz);  // moves every worldorigin, before rotation
  void setas(int n);  // builds catalogue entry n (0..9); any other n is only recorded
};

#endif
