// The samples of a band on the screen between two points, each end of its own half width: the
// walk that cylinders and wide lines share, each with its own shading.
#ifndef MOLSPIN_LIT_LITBAND_H
#define MOLSPIN_LIT_LITBAND_H

#include <algorithm>
#include <cmath>

#include "lit/littarget.h"

// A band's ends on the screen (samples), its half width at each, and the frame of its own that
// each sample is found in: along, 0 at the first end to 1 at the second; across, -1 to 1.
struct litband {
  float x0, y0, x1, y1;
  float half0, half1;
};

// Beyond this many samples from the target, a band is passed over: its edges would not fit in an
// int.
const float FARBAND = 1e6f;

// The band's directions on the screen, unit length: along it from its first end and across.
struct bandaxes {
  float ux, uy, px, py, inverselength;
};

// Calls visitrow(y, x0, x1, axes) for each row of the band that holds samples of the target
// whose centres lie inside the quad the band spans, x0..x1 those samples; nothing for a band
// under a tenth of a sample long.
template <class rowvisitor>
void walkbandrows(littarget& t, const litband& b, rowvisitor visitrow) {
  const float dx = b.x1 - b.x0, dy = b.y1 - b.y0;
  const float length = std::sqrt(dx * dx + dy * dy);
  if (!(length > 0.1f && length < FARBAND && std::fabs(b.x0) < FARBAND &&
        std::fabs(b.y0) < FARBAND && b.half0 < FARBAND && b.half1 < FARBAND))
    return;
  const float inverselength = 1 / length;
  const float ux = dx * inverselength, uy = dy * inverselength;  // along
  const float px = -uy, py = ux;                                 // across
  const bandaxes axes = {ux, uy, px, py, inverselength};
  const float cx[4] = {b.x0 + px * b.half0, b.x1 + px * b.half1, b.x1 - px * b.half1,
                       b.x0 - px * b.half0};
  const float cy[4] = {b.y0 + py * b.half0, b.y1 + py * b.half1, b.y1 - py * b.half1,
                       b.y0 - py * b.half0};
  const float top = std::min(std::min(cy[0], cy[1]), std::min(cy[2], cy[3]));
  const float bottom = std::max(std::max(cy[0], cy[1]), std::max(cy[2], cy[3]));
  const int ytop = std::max(0, ceilsample(top - 0.5f));
  const int ybottom = std::min(t.height - 1, floorsample(bottom - 0.5f));
  // Most bands of a large molecule are a sample or two: one that holds no sample's centre in its
  // box is passed over before its edges are set up.
  const float leftmost = std::min(std::min(cx[0], cx[1]), std::min(cx[2], cx[3]));
  const float rightmost = std::max(std::max(cx[0], cx[1]), std::max(cx[2], cx[3]));
  if (ytop > ybottom || std::max(0, ceilsample(leftmost - 0.5f)) >
                            std::min(t.width - 1, floorsample(rightmost - 0.5f)))
    return;
  // Each edge's x step per row, 0 for a level edge (which no row's centre crosses inside it).
  float slope[4];
  for (int e = 0; e < 4; e++) {
    const int f = (e + 1) & 3;
    slope[e] = cy[f] != cy[e] ? (cx[f] - cx[e]) / (cy[f] - cy[e]) : 0;
  }
  int xleft = t.width, xright = -1;
  for (int y = ytop; y <= ybottom; y++) {
    const float sy = y + 0.5f;
    float low = FARBAND, high = -FARBAND;
    for (int e = 0; e < 4; e++) {  // the row's span across the convex quad
      const int f = (e + 1) & 3;
      if ((cy[e] > sy) == (cy[f] > sy)) continue;
      const float x = cx[e] + slope[e] * (sy - cy[e]);
      low = std::min(low, x);
      high = std::max(high, x);
    }
    const int x0 = std::max(0, ceilsample(low - 0.5f));
    const int x1 = std::min(t.width - 1, floorsample(high - 0.5f));
    if (x0 > x1) continue;
    xleft = std::min(xleft, x0);
    xright = std::max(xright, x1);
    visitrow(y, x0, x1, axes);
  }
  if (xleft <= xright) t.cover(xleft, ytop, xright, ybottom);
}

// A sample's part of the way along the band (0 to 1), from its place (qx, qy) from the first end.
inline float bandalong(const bandaxes& a, float qx, float qy) {
  return std::clamp((qx * a.ux + qy * a.uy) * a.inverselength, 0.0f, 1.0f);
}

// The same sample's place across (-1 to 1), the band's half width there interpolated by along.
inline float bandacross(const litband& b, const bandaxes& a, float qx, float qy, float along) {
  const float half = b.half0 + (b.half1 - b.half0) * along;
  return half > 0 ? std::clamp((qx * a.px + qy * a.py) / half, -1.0f, 1.0f) : 0.0f;
}

// Calls visit(x, y, along, acrossof) for each sample of the band that lies in the target, its
// centre inside the quad the band spans; nothing for a band under a tenth of a sample long.
// acrossof() gives the sample's across, worked out only for a sample that a nearer surface does
// not hide.
template <class visitor>
void walkband(littarget& t, const litband& b, visitor visit) {
  walkbandrows(t, b, [&](int y, int x0, int x1, const bandaxes& a) {
    const float qy = y + 0.5f - b.y0;
    for (int x = x0; x <= x1; x++) {
      const float qx = x + 0.5f - b.x0;
      const float along = bandalong(a, qx, qy);
      visit(x, y, along, [&] { return bandacross(b, a, qx, qy, along); });
    }
  });
}

#endif
