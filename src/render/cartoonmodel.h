// What the cartoon of a scene is made of, built once per scene: ribbon meshes at levels of
// detail, each residue's atom and colour, and the atoms that stay balls and sticks.
#ifndef MOLSPIN_RENDER_CARTOONMODEL_H
#define MOLSPIN_RENDER_CARTOONMODEL_H

#include <array>
#include <vector>

#include "geometry/shape3D.h"
#include "molecule/elements.h"
#include "shapes/ribbonmesh.h"

// One level of detail: the ribbon's faces, and its points as offsets (scene units) from the anchor
// atom's place, so that they move and turn with the molecule.
class cartoonlevel {
 public:
  std::vector<point_3D> offsets;
  std::vector<ribbonface> faces;
};

// How finely a level samples each residue and sides each section, and from how many pixels to the
// ångström at the molecule's depth it is drawn: the first level, finest first, that the scene
// reaches. A level keeps a few pixels to a face, as faces much smaller cost their setting up
// and show nothing more.
struct cartoondetail {
  int samples;
  int sides;
  float frompixels;
};
const int NBCARTOONLEVELS = 3;
extern const cartoondetail CartoonDetails[NBCARTOONLEVELS];

class cartoonmodel {
 public:
  std::array<cartoonlevel, NBCARTOONLEVELS> levels;  // as CartoonDetails, finest first
  std::vector<int> traceatoms;    // per residue (a face's residue), its Cα or P atom
  std::vector<int> tracecodes;    // per residue, its trace atom's colour code when built
  std::vector<int> residuecolor;  // per residue, an index into palette
  std::vector<rgbcolor> palette;  // the colour scheme's ribbon colours
  std::vector<int> shownatoms;    // atoms outside the polymers, drawn as balls, by index
  std::vector<int> shownbonds;    // links between two shown atoms, by index
  int anchor = -1;                // the atom the ribbon's offsets count from; -1: no ribbon
  float angstrom = 1;             // scene units in one ångström
  int longestchain = 0;           // residues of the longest polymer chain

  // Fills one level from a mesh whose points are in scene units, anchor at anchorplace.
  void setlevel(cartoonlevel& level, const ribbonmesh& mesh, const point_3D& anchorplace);
};

#endif
