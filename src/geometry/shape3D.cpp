// Lifetime of points, faces and shapes: array new, array delete, and clean-up that nulls.
#include "geometry/shape3D.h"

void point_3D::setcoords(float newx, float newy, float newz) {
  x = newx;
  y = newy;
  z = newz;
}

point_3D::~point_3D() { x = y = z = 0; }

point_2D::~point_2D() { x = y = 0; }

void face::set(int count, const int* cornerbuffer) {
  nbpoints = count;
  indices = new int[count];
  for (int i = 0; i < count; i++) indices[i] = cornerbuffer[i];
}

face::~face() {
  if (indices != nullptr) delete[] indices;
  indices = nullptr;
  nbpoints = 0;
}

shape3D::shape3D()
    : locallist(nullptr),
      worldlist(nullptr),
      alignedlist(nullptr),
      screenlist(nullptr),
      worldorigin{0, 0, 0},
      alignedorigin{0, 0, 0},
      screenorigin{0, 0},
      facelist(nullptr),
      nbpoints(0),
      nbfaces(0),
      shapetype(SHAPE_NONE),
      colorcode(0),
      scale(1),
      reserved(0),
      anglex(0),
      angley(0),
      anglez(0) {}

// The embedded origins zero themselves in reverse declaration order as members.
shape3D::~shape3D() { setasnothing(); }

void shape3D::setasnothing() {
  if (facelist != nullptr) delete[] facelist;  // each face releases its indices, last first
  facelist = nullptr;
  if (screenlist != nullptr) delete[] screenlist;
  screenlist = nullptr;
  if (alignedlist != nullptr) delete[] alignedlist;
  alignedlist = nullptr;
  if (worldlist != nullptr) delete[] worldlist;
  worldlist = nullptr;
  if (locallist != nullptr) delete[] locallist;
  locallist = nullptr;
  nbpoints = 0;
  nbfaces = 0;
  reserved = 0;
  scale = 1;
}
