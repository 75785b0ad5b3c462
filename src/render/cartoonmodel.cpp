// The cartoon's levels filled from ribbon meshes, and its colours by secondary structure.
#include "render/cartoonmodel.h"

#include <cstddef>

// clang-format off
const rgbcolor StructureColors[3] = {
    {230, 60,  130},  // helix
    {250, 200, 40},   // strand
    {200, 200, 200},  // loop
};
// clang-format on

int structurecolorindex(char structure) { return structure == 'H' ? 0 : structure == 'E' ? 1 : 2; }

void cartoonmodel::setlevel(cartoonlevel& level, const ribbonmesh& mesh,
                            const point_3D& anchorplace) {
  level.offsets.resize(mesh.points.size());
  for (std::size_t i = 0; i < mesh.points.size(); i++)
    level.offsets[i].setcoords(mesh.points[i].x - anchorplace.x, mesh.points[i].y - anchorplace.y,
                               mesh.points[i].z - anchorplace.z);
  level.faces = mesh.faces;
}
