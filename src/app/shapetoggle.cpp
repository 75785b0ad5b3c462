// Atoms are emptied in place and rebuilt, keeping position, angles, type and colour.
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

}  // namespace

void toggleshapes(molecule3D& molecule) {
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
