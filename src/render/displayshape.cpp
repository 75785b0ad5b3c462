// One shape as back-face-culled, flat-filled faces with outlines, drawn in face list order.
#include "render/displayshape.h"

#include <allegro.h>

#include <vector>

#include "geometry/shape3D.h"
#include "render/colortable.h"

namespace {

// A face with any point nearer than this is passed over whole; its points are left as they are.

// The builders make faces of three or four points; a larger face gets a scratch array of its own.
const int MAXFACEPOINTS = 4;

bool isbeyondnearlimit(const shape3D& shape, const face& f) {
  for (int j = 0; j < f.nbpoints; j++)
    if (!(shape.alignedlist[f.indices[j]].z >= NEARLIMITZ)) return false;
  return true;
}

// Seen from the eye at the origin: -P0 . (P1 x P2) > 0, in single precision. Edge-on (0) is not.
bool faceseye(const point_3D& p0, const point_3D& p1, const point_3D& p2) {
  const float v = -(p0.x * (p1.y * p2.z - p2.y * p1.z) + p1.x * (p2.y * p0.z - p0.y * p2.z) +
                    p2.x * (p0.y * p1.z - p1.y * p0.z));
  return v > 0.0f;
}

}  // namespace

void displayshape(const shape3D& shape, BITMAP* bmp) {
  int scratch[2 * MAXFACEPOINTS];
  std::vector<int> widescratch;  // stays empty, and unallocated, for three- and four-point faces

  // Shading is a plain subtraction of packed pixels: no channel of a base colour is low enough
  // to borrow from its neighbour. The tones are the same for every face, so they are packed once.
  const int outline = basecolor(shape.colorcode);
  const int trianglefill = outline - makecol(15, 15, 20);
  const int polygonfill = outline - makecol(15, 15, 15);

  for (int i = 0; i < shape.nbfaces; i++) {
    const face& f = shape.facelist[i];
    if (f.nbpoints < 3) continue;  // no side to face the eye; a damaged mesh can hold one
    if (!isbeyondnearlimit(shape, f)) continue;
    const int* corner = f.indices;
    if (!faceseye(shape.alignedlist[corner[0]], shape.alignedlist[corner[1]],
                  shape.alignedlist[corner[2]]))
      continue;

    if (f.nbpoints == 3) {
      const point_2D& s0 = shape.screenlist[corner[0]];
      const point_2D& s1 = shape.screenlist[corner[1]];
      const point_2D& s2 = shape.screenlist[corner[2]];
      triangle(bmp, static_cast<int>(s0.x), static_cast<int>(s0.y), static_cast<int>(s1.x),
               static_cast<int>(s1.y), static_cast<int>(s2.x), static_cast<int>(s2.y),
               trianglefill);
    } else {
      int* vertices = scratch;
      if (f.nbpoints > MAXFACEPOINTS) {
        widescratch.resize(2 * f.nbpoints);
        vertices = widescratch.data();
      }
      for (int j = 0; j < f.nbpoints; j++) {
        vertices[2 * j] = static_cast<int>(shape.screenlist[corner[j]].x);
        vertices[2 * j + 1] = static_cast<int>(shape.screenlist[corner[j]].y);
      }
      polygon(bmp, f.nbpoints, vertices, polygonfill);
    }

    // After the fill, so the edges stay visible.
    for (int j = 0; j < f.nbpoints; j++) {
      const point_2D& from = shape.screenlist[corner[j]];
      const point_2D& to = shape.screenlist[corner[j + 1 < f.nbpoints ? j + 1 : 0]];
      line(bmp, static_cast<int>(from.x), static_cast<int>(from.y), static_cast<int>(to.x),
           static_cast<int>(to.y), outline);
    }
  }
}
