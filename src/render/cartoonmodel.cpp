// The cartoon's levels filled from ribbon meshes.
#include "render/cartoonmodel.h"

#include <cstddef>

// clang-format off
const cartoondetail CartoonDetails[NBCARTOONLEVELS] = {
    // samples a residue  sides a section  from pixels per ångström
    {4,                   6,               5.0f},  // a residue a dozen pixels long and more
    {2,                   4,               2.5f},
    {1,                   4,               0.0f},  // a residue a few pixels long
};
// clang-format on

void cartoonmodel::setlevel(cartoonlevel& level, const ribbonmesh& mesh,
                            const point_3D& anchorplace) {
  level.offsets.resize(mesh.points.size());
  for (std::size_t i = 0; i < mesh.points.size(); i++)
    level.offsets[i].setcoords(mesh.points[i].x - anchorplace.x, mesh.points[i].y - anchorplace.y,
                               mesh.points[i].z - anchorplace.z);
  level.faces = mesh.faces;
}
