// Each attribute (depth, the normal's parts) is a plane over the screen, set up once a triangle;
// each row's span is where its three edge functions are all not negative, and the attributes step
// along it by their slopes.
#include "lit/littriangle.h"

#include <algorithm>
#include <cmath>

#include "lit/litlight.h"

namespace {

const float FARSAMPLES = 1e6f;

// value = dx * x + dy * y + at0 over the screen.
struct plane {
  float dx, dy, at0;
  float at(float x, float y) const { return dx * x + dy * y + at0; }
};

// The plane through the corners' values, from the corners' weights' planes.
plane planeof(const plane w[3], float v0, float v1, float v2) {
  return {w[0].dx * v0 + w[1].dx * v1 + w[2].dx * v2, w[0].dy * v0 + w[1].dy * v1 + w[2].dy * v2,
          w[0].at0 * v0 + w[1].at0 * v1 + w[2].at0 * v2};
}

// Where on the row y the weight w is not negative: narrows low..high; false when nowhere. inverse
// is 1 / w.dx, or 0 for a weight level along rows.
inline bool clipspan(const plane& w, float inverse, float y, float& low, float& high) {
  const float k = w.dy * y + w.at0;
  if (w.dx > 0) {
    low = std::max(low, -k * inverse);
  } else if (w.dx < 0) {
    high = std::min(high, -k * inverse);
  } else if (k < 0) {
    return false;
  }
  return low <= high;
}

}  // namespace

void drawlittriangle(littarget& t, const litcorner& a, const litcorner& b, const litcorner& c,
                     const litcolour& colour, std::uint32_t what, float nearz) {
  if (!(a.at.z >= nearz && b.at.z >= nearz && c.at.z >= nearz)) return;
  const float px[3] = {a.sx, b.sx, c.sx}, py[3] = {a.sy, b.sy, c.sy};
  const float area = (px[1] - px[0]) * (py[2] - py[0]) - (py[1] - py[0]) * (px[2] - px[0]);
  if (!(std::fabs(area) > 1e-6f)) return;
  const float lowx = std::min({px[0], px[1], px[2]}), highx = std::max({px[0], px[1], px[2]});
  const float lowy = std::min({py[0], py[1], py[2]}), highy = std::max({py[0], py[1], py[2]});
  if (!(lowx > -FARSAMPLES && highx < FARSAMPLES && lowy > -FARSAMPLES && highy < FARSAMPLES))
    return;
  const int x0 = std::max(0, ceilsample(lowx - 0.5f));
  const int x1 = std::min(t.width - 1, floorsample(highx - 0.5f));
  const int y0 = std::max(0, ceilsample(lowy - 0.5f));
  const int y1 = std::min(t.height - 1, floorsample(highy - 0.5f));
  if (x0 > x1 || y0 > y1) return;
  t.cover(x0, y0, x1, y1);
  // Corner i's weight: the edge across from it, over the area, one at the corner and none on
  // the edge.
  plane w[3];
  for (int i = 0; i < 3; i++) {
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    w[i] = {-(py[k] - py[j]) / area, (px[k] - px[j]) / area,
            ((py[k] - py[j]) * px[j] - (px[k] - px[j]) * py[j]) / area};
  }
  float inverse[3];
  for (int i = 0; i < 3; i++) inverse[i] = w[i].dx != 0 ? 1 / w[i].dx : 0;
  const plane z = planeof(w, a.at.z, b.at.z, c.at.z);
  // The normal's planes are made at the first sample that nearer surfaces do not hide: most of
  // a large ribbon's faces are a few samples, many of them behind faces drawn before.
  bool shaded = false;
  plane nx = {}, ny = {}, nz = {};
  for (int y = y0; y <= y1; y++) {
    const float sy = y + 0.5f;
    float low = static_cast<float>(x0), high = static_cast<float>(x1) + 1;
    if (!clipspan(w[0], inverse[0], sy, low, high) || !clipspan(w[1], inverse[1], sy, low, high) ||
        !clipspan(w[2], inverse[2], sy, low, high))
      continue;
    const int from = std::max(x0, ceilsample(low - 0.5f));
    const int to = std::min(x1, floorsample(high - 0.5f));
    const float sx = from + 0.5f;
    float depth = z.at(sx, sy);
    int x = from;
    if (!shaded) {  // the row's samples up to the first not hidden
      for (; x <= to && !t.nearer(x, y, depth); x++) depth += z.dx;
      if (x > to) continue;
      nx = planeof(w, a.normal.x, b.normal.x, c.normal.x);
      ny = planeof(w, a.normal.y, b.normal.y, c.normal.y);
      nz = planeof(w, a.normal.z, b.normal.z, c.normal.z);
      shaded = true;
    }
    // Stepped from the row's first sample as the depth is, so each sample's normal is the same
    // sum whichever sample the planes were made at.
    float mx = nx.at(sx, sy), my = ny.at(sx, sy), mz = nz.at(sx, sy);
    for (int k = from; k < x; k++) mx += nx.dx, my += ny.dx, mz += nz.dx;
    for (; x <= to; x++, depth += z.dx, mx += nx.dx, my += ny.dx, mz += nz.dx) {
      if (!t.nearer(x, y, depth)) continue;
      const float length = std::sqrt(mx * mx + my * my + mz * mz);
      const float k = length > 0 ? 1 / length : 0;
      t.put(x, y, depth, shadenormal(colour, {mx * k, my * k, mz * k}), what);
    }
  }
}
