// The cartoon's surface along one chain: a cross-section at every spline sample, joined by quads.
#ifndef MOLSPIN_SHAPES_RIBBONMESH_H
#define MOLSPIN_SHAPES_RIBBONMESH_H

#include <vector>

#include "shapes/backbonespline.h"
#include "shapes/meshbuilder.h"

// A face of the ribbon: three or four corners into the mesh's points, wound so that its normal,
// (c2 - c0) x (c3 - c1) for a quad, points out of the surface; residue is the trace index whose
// colour and pick it carries.
struct ribbonface {
  int corners[4];
  int nbcorners;
  int residue;
};

// Half widths and half thicknesses of the cross-sections, in ångström, by secondary structure:
// helices as wide flat ribbons, strands as flat arrows whose head starts this much wider at the
// strand's last residue and narrows to a loop's tube at the next, loops as thin round tubes.
struct ribbonsection {
  char structure;  // 'H', 'E', 'L'
  float halfwidth, halfthickness;
};
extern const ribbonsection RibbonSections[3];
const float ARROWHALFWIDTH = 1.7f;

// Points and faces of the ribbons of any number of chains, appended chain after chain.
class ribbonmesh {
 public:
  std::vector<meshpoint> points;
  std::vector<ribbonface> faces;
};

// Appends one chain: structure[k] is trace point k's 'H', 'E' or 'L' (any other counts as 'L');
// sides points a section (at least 3); angstrom is the samples' units in one ångström; firstresidue
// is added to every face's residue. Each chain is a closed surface, capped at both ends.
void appendribbon(ribbonmesh& mesh, const std::vector<splinesample>& samples,
                  const std::vector<char>& structure, int sides, float angstrom, int firstresidue);

#endif
