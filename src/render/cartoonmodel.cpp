// The cartoon's levels filled from ribbon meshes.
#include "render/cartoonmodel.h"

#include <cstddef>

void cartoonmodel::setlevel(cartoonlevel& level, const ribbonmesh& mesh,
                            const point_3D& anchorplace) {
  level.offsets.resize(mesh.points.size());
  for (std::size_t i = 0; i < mesh.points.size(); i++)
    level.offsets[i].setcoords(mesh.points[i].x - anchorplace.x, mesh.points[i].y - anchorplace.y,
                               mesh.points[i].z - anchorplace.z);
  level.faces = mesh.faces;
}
