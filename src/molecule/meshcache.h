// Meshes shared by the atoms of a large scene: one built shape per kind and size, and each atom's
// pick.
#ifndef MOLSPIN_MOLECULE_MESHCACHE_H
#define MOLSPIN_MOLECULE_MESHCACHE_H

#include <deque>
#include <vector>

#include "geometry/shape3D.h"

// A built sphere, coarse sphere or cube that stands in for every atom of its kind and size: the
// renderer copies an atom's origin, angles and colour into it and runs its coordinate stages.
class cachedmesh {
 public:
  int shapetype = SHAPE_NONE;
  bool coarse = false;    // the ball of few faces, for atoms a few pixels across
  int size = 0;           // the sphere's scale or the cube's edge length
  int coarser = -1;       // a full sphere's: the index in meshes of its coarse ball
  float outerradius = 0;  // farthest model point from the centre, scale applied
  float innerradius = 0;  // nearest face plane to the centre, scale applied: a ball it holds
  shape3D shape;
};

// Atoms of a molecule drawn from a cache hold no mesh of their own (every array null); their
// shapetype says which of their two picks they show.
class meshcache {
 public:
  std::deque<cachedmesh> meshes;     // a deque, so a mesh stays where it is as others are added
  std::vector<int> spherepick;       // per atom, the index in meshes of its sphere
  std::vector<int> cubepick;         // per atom, the index in meshes of its cube
  bool skiphidden = true;            // the renderer may pass over atoms wholly behind nearer ones
  std::vector<unsigned char> shown;  // per atom, 0 when the scene hides it; empty: every atom shows
  int style = 0;                     // the row of the renderer's style table the scene is drawn in

  // The index of the mesh of this kind (SHAPE_SPHERE or SHAPE_CUBE), size and detail, built on
  // first use; a full sphere's coarse ball is built with it.
  int findorbuild(int shapetype, int size, bool coarse = false);
  // The mesh atom number index shows now: its cube when its shapetype is SHAPE_CUBE, else its
  // sphere.
  cachedmesh& meshof(const shape3D& atom, int index);
  // The same with fewer faces: a sphere's coarse ball; a cube, having six faces, is its own.
  cachedmesh& coarsemeshof(const shape3D& atom, int index);
  bool isshown(int index) const { return shown.empty() || shown[index] != 0; }
};

#endif
