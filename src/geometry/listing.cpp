// Plain-text listings of a shape's arrays on standard output, for inspecting a shape by hand.
#include <iostream>

#include "geometry/shape3D.h"

namespace {

void printpoints(const char* name, const point_3D* points, int nbpoints) {
  for (int i = 0; i < nbpoints; i++)
    std::cout << name << "[" << i << "] = (" << points[i].x << ", " << points[i].y << ", "
              << points[i].z << ")\n";
}

}  // namespace

// "localist" is the listing's long-standing label, kept as tools reading it expect.
void shape3D::printlocallist() { printpoints("localist", locallist, nbpoints); }

void shape3D::printworldlist() { printpoints("worldlist", worldlist, nbpoints); }

void shape3D::printalignedlist() { printpoints("alignedlist", alignedlist, nbpoints); }

void shape3D::printscreenlist() {
  for (int i = 0; i < nbpoints; i++)
    std::cout << "screenlist[" << i << "] = (" << screenlist[i].x << ", " << screenlist[i].y
              << ")\n";
}

void shape3D::printfaces() {
  for (int i = 0; i < nbfaces; i++) {
    std::cout << "facelist[" << i << "]: " << std::endl;
    for (int j = 0; j < facelist[i].nbpoints; j++) std::cout << facelist[i].indices[j] << "->";
    std::cout << std::endl;
  }
}
