// Atoms are emptied in place and rebuilt, keeping position, angles, type and colour.
#include "app/shapetoggle.h"

#include "app/selection.h"
#include "shapes/cube.h"
#include "shapes/pseudosphere.h"

namespace {

struct elementsize {
  int colorcode;
  int spherescale;
  int cubesize;
};

const elementsize ElementSizes[] = {
    // colorcode  sphere  cube
    {1, 46, 67},      // hydrogen
    {6, 118, 172},    // carbon
    {7, 97, 141},     // nitrogen
    {8, 91, 132},     // oxygen
    {16, 144, 209},   // sulfur
    {500, 10, 15},    // lone-pair marker
};

// The element of a code with or without the highlight; null when the code is no element's.
const elementsize* findsize(int colorcode) {
  for (const elementsize& size : ElementSizes)
    if (colorcode == size.colorcode || colorcode == size.colorcode + HIGHLIGHT) return &size;
  return nullptr;
}

}  // namespace

void toggleshapes(molecule3D& molecule) {
  molecule.destroyatoms();
  for (int i = 0; i < molecule.nbatoms; i++) {
    shape3D& atom = molecule.atoms[i];
    const elementsize* size = findsize(atom.colorcode);
    if (size == nullptr) continue;  // an unknown code keeps no mesh
    if (atom.shapetype == SHAPE_CUBE)
      setaspseudosphere(atom, size->spherescale);
    else
      setascube(atom, size->cubesize);
  }
}
