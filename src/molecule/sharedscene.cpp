// A shared-mesh scene: stripped atoms with a sphere and a cube picked from the cache for each.
#include "molecule/sharedscene.h"

#include "molecule/meshcache.h"

// Sizes the molecule and its cache, gives each atom its colour, place and two picks, then copies
// the bonds. init must come first, as it allocates the arrays that both loops fill.
void buildsharedscene(molecule3D& molecule, const std::vector<sharedatom>& atoms,
                      const std::vector<sharedbond>& bonds) {
  molecule.init(static_cast<int>(atoms.size()), static_cast<int>(bonds.size()));
  molecule.sharedmeshes = new meshcache;
  meshcache& cache = *molecule.sharedmeshes;
  cache.spherepick.resize(atoms.size());
  cache.cubepick.resize(atoms.size());
  for (int i = 0; i < molecule.nbatoms; i++) {
    const sharedatom& row = atoms[i];
    shape3D& atom = molecule.atoms[i];
    atom.shapetype = SHAPE_SPHERE;
    atom.colorcode = row.colorcode;
    atom.worldorigin.setcoords(row.x, row.y, row.z);
    // A thousand atoms of equal sizes add just one full sphere, its coarse ball and one cube.
    cache.spherepick[i] = cache.findorbuild(SHAPE_SPHERE, row.spherescale);
    cache.cubepick[i] = cache.findorbuild(SHAPE_CUBE, row.cubesize);
  }
  for (int i = 0; i < molecule.nblinks; i++)
    molecule.links[i].setlink(bonds[i].atom1, bonds[i].atom2, bonds[i].linktype);
}
