// Fills an empty shape from a point table and a face table, in the building order shapes keep.
#include "shapes/meshbuilder.h"

#include <vector>

// Copies point and face tables into arrays newly allocated on the shape; an outline is first
// expanded into a temporary point list, then takes the same path. Only locallist receives
// coordinates here.
void buildmesh(shape3D& shape, int type, const meshpoint* points, int nbpoints, const int* faces,
               int nbfaces, int cornersperface) {
  shape.shapetype = type;
  shape.nbpoints = nbpoints;
  shape.nbfaces = nbfaces;
  shape.facelist = new face[nbfaces];
  shape.locallist = new point_3D[nbpoints];
  shape.worldlist = new point_3D[nbpoints];
  shape.alignedlist = new point_3D[nbpoints];
  shape.screenlist = new point_2D[nbpoints];
  for (int i = 0; i < nbpoints; i++)
    shape.locallist[i].setcoords(points[i].x, points[i].y, points[i].z);
  // Holds four corners, so cornersperface must not exceed 4.
  int cornerbuffer[4];
  for (int i = 0; i < nbfaces; i++) {
    // With 3 corners per face, corner 2 of face 5 is entry 5 * 3 + 2 = 17.
    for (int j = 0; j < cornersperface; j++) cornerbuffer[j] = faces[i * cornersperface + j];
    shape.facelist[i].set(cornersperface, cornerbuffer);
  }
}

void buildextrudedmesh(shape3D& shape, int type, const meshcorner* corners, int nbcorners,
                       const meshpoint* extra, int nbextra, const int (*faces)[4], int nbfaces) {
  std::vector<meshpoint> points;
  points.reserve(2 * nbcorners + nbextra);
  for (int k = 0; k < nbcorners; k++) points.push_back({corners[k].x, corners[k].y, 0.0f});
  // A second pass keeps front corners contiguous: with 12 corners, corner 3 has its back twin at
  // 15.
  for (int k = 0; k < nbcorners; k++) points.push_back({corners[k].x, corners[k].y, 2.0f});
  // Extras start at 2 * nbcorners, so 32 corners put the first at 64.
  for (int k = 0; k < nbextra; k++) points.push_back(extra[k]);
  buildmesh(shape, type, points.data(), static_cast<int>(points.size()), &faces[0][0], nbfaces, 4);
}
