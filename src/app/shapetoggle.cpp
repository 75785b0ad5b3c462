// Atoms are emptied in place and rebuilt, keeping position, angles, type and colour; atoms drawn
// from shared meshes only change kind.
#include "app/shapetoggle.h"

#include "app/selection.h"
#include "molecule/elements.h"
#include "shapes/cube.h"
#include "shapes/pseudosphere.h"

namespace {

// The element of a code with or without the highlight; null when the code is no element's.
const elementrow* findelementrowofatom(int colorcode) {
  const elementrow* element = findelementrow(colorcode);
  return element != nullptr ? element : findelementrow(colorcode - HIGHLIGHT);
}

// Shared meshes hold both kinds already: only which one each atom shows changes.
void toggleshapekinds(molecule3D& molecule) {
  for (int i = 0; i < molecule.nbatoms; i++) {
    shape3D& atom = molecule.atoms[i];
    atom.shapetype = atom.shapetype == SHAPE_CUBE ? SHAPE_SPHERE : SHAPE_CUBE;
  }
}

}  // namespace

void toggleshapes(molecule3D& molecule) {
  if (molecule.sharedmeshes != nullptr) {
    toggleshapekinds(molecule);
    return;
  }
  molecule.destroyatoms();
  for (int i = 0; i < molecule.nbatoms; i++) {
    shape3D& atom = molecule.atoms[i];
    const elementrow* element = findelementrowofatom(atom.colorcode);
    if (element == nullptr) continue;  // an unknown code keeps no mesh
    if (atom.shapetype == SHAPE_CUBE)
      setaspseudosphere(atom, element->spherescale);
    else
      setascube(atom, element->cubesize);
  }
}
