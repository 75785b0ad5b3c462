// Atoms placed by hand, built into a scene drawn from shared meshes as molspin-open builds one.
#ifndef MOLSPIN_TESTS_PLACEDATOMS_H
#define MOLSPIN_TESTS_PLACEDATOMS_H

#include <vector>

#include "molecule/elements.h"
#include "molecule/sharedscene.h"

struct placedatom {
  int colorcode;
  int x, y, z;  // scene units; a smaller z is nearer
};

inline void buildplacedshared(molecule3D& m, const std::vector<placedatom>& atoms) {
  std::vector<sharedatom> rows;
  for (const placedatom& a : atoms) {
    const elementrow& e = *findelementrow(a.colorcode);
    rows.push_back({static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(a.z),
                    a.colorcode, e.spherescale, e.cubesize});
  }
  buildsharedscene(m, rows, {});
}

#endif
