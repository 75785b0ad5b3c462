// The three coordinate stages: world (scaled, placed), aligned (turned, camera-shifted), screen.
#include <cmath>

#include "geometry/camera.h"
#include "geometry/frame.h"
#include "geometry/shape3D.h"
#include "geometry/trigo.h"

namespace {

// The sines and cosines of a shape's three angles, looked up once for all its points.
struct rotation {
  float cx, sx, cy, sy, cz, sz;
};

rotation lookuprotation(float anglex, float angley, float anglez) {
  return {CosTable[lookupindex(anglex)], SinTable[lookupindex(anglex)],
          CosTable[lookupindex(angley)], SinTable[lookupindex(angley)],
          CosTable[lookupindex(anglez)], SinTable[lookupindex(anglez)]};
}

// Each rotation reads all three inputs before writing and stores float results before the next
// one reads them: folding them into one matrix would move pixels.
void alignpoint(const point_3D& in, point_3D& out, const rotation& r) {
  float x = in.x;
  float y = in.y * r.cx + in.z * r.sx;
  float z = -in.y * r.sx + in.z * r.cx;
  out.x = x;
  out.y = y;
  out.z = z;

  x = out.x * r.cy - out.z * r.sy;
  y = out.y;
  z = out.x * r.sy + out.z * r.cy;
  out.x = x;
  out.y = y;
  out.z = z;

  x = out.x * r.cz - out.y * r.sz;
  y = out.x * r.sz + out.y * r.cz;
  out.x = x;
  out.y = y;

  out.x = out.x + static_cast<float>(XFIXFACTOR);
  out.y = out.y + static_cast<float>(YFIXFACTOR);
  out.z = out.z + static_cast<float>(ZFIXFACTOR);
}

// Multiply first, then divide, then add; a depth of exactly 0 skips the division.
void projectpoint(const point_3D& in, point_2D& out) {
  if (in.z != 0.0f) {
    out.x = in.x * FOCALFACTOR / in.z + SCREENCENTREX;
    out.y = in.y * -FOCALFACTOR / in.z + SCREENCENTREY;
  } else {
    out.x = in.x * FOCALFACTOR + SCREENCENTREX;
    out.y = in.y * -FOCALFACTOR + SCREENCENTREY;
  }
}

}  // namespace

void shape3D::setoriginworldcoords(int x, int y, int z) {
  worldorigin.setcoords(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

// Kept within one turn by a remainder that keeps the sign and the fraction, so the table index
// is the one the unbounded angle would give; unbounded, a float angle grows until adding a step
// is rounded away and the shape turns unevenly, then stops.
void shape3D::setallrotations(float ax, float ay, float az) {
  anglex = wrapangle(anglex + ax * 45.0f);
  angley = wrapangle(angley + ay * 45.0f);
  anglez = wrapangle(anglez + az * 45.0f);
}

void shape3D::generateallcoords() {
  generateworldcoords();
  generatealignedcoords();
  generatescreencoords();
}

void shape3D::generateworldcoords() {
  const float factor = static_cast<float>(scale);
  for (int i = 0; i < nbpoints; i++) {
    worldlist[i].x = factor * locallist[i].x + worldorigin.x;
    worldlist[i].y = factor * locallist[i].y + worldorigin.y;
    worldlist[i].z = factor * locallist[i].z + worldorigin.z;
  }
}

void shape3D::generatealignedcoords() {
  generatealignedpointcoords();
  generatealignedorigincoords();
}

void shape3D::generatealignedpointcoords() {
  const rotation r = lookuprotation(anglex, angley, anglez);
  for (int i = 0; i < nbpoints; i++) alignpoint(worldlist[i], alignedlist[i], r);
}

void shape3D::generatealignedorigincoords() {
  alignpoint(worldorigin, alignedorigin, lookuprotation(anglex, angley, anglez));
}

void shape3D::generatescreencoords() {
  generatescreenpointcoords();
  generatescreenorigincoords();
}

void shape3D::generatescreenpointcoords() {
  for (int i = 0; i < nbpoints; i++) projectpoint(alignedlist[i], screenlist[i]);
}

void shape3D::generatescreenorigincoords() { projectpoint(alignedorigin, screenorigin); }

void generatepointslike(const shape3D& shape, const point_3D* offsets, int n, point_3D* aligned,
                        point_2D* screen) {
  const rotation r = lookuprotation(shape.anglex, shape.angley, shape.anglez);
  const point_3D& origin = shape.worldorigin;
  for (int i = 0; i < n; i++) {
    point_3D world;
    world.x = offsets[i].x + origin.x;
    world.y = offsets[i].y + origin.y;
    world.z = offsets[i].z + origin.z;
    alignpoint(world, aligned[i], r);
    projectpoint(aligned[i], screen[i]);
  }
}

// Atoms of one molecule turn alike, so a run of them with the same table indices shares one
// lookup; the arithmetic per origin is generateallcoords' own.
void generateorigins(shape3D* shapes, int n) {
  rotation r = {};
  int lastx = -1, lasty = -1, lastz = -1;
  for (int i = 0; i < n; i++) {
    shape3D& s = shapes[i];
    if (s.nbpoints != 0) {
      s.generateallcoords();
      continue;
    }
    const int ix = lookupindex(s.anglex), iy = lookupindex(s.angley), iz = lookupindex(s.anglez);
    if (ix != lastx || iy != lasty || iz != lastz) {
      r = lookuprotation(s.anglex, s.angley, s.anglez);
      lastx = ix;
      lasty = iy;
      lastz = iz;
    }
    alignpoint(s.worldorigin, s.alignedorigin, r);
    projectpoint(s.alignedorigin, s.screenorigin);
  }
}
