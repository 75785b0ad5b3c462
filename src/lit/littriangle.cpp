// Edge functions over the triangle's box of samples: each sample's weights give its depth and
// normal, the normal's length set back to one before it is lit.
#include "lit/littriangle.h"

#include <algorithm>
#include <cmath>

#include "lit/litlight.h"

namespace {

const float FARSAMPLES = 1e6f;

struct screencorner {
  float x, y;
};

float edge(const screencorner& a, const screencorner& b, float x, float y) {
  return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

}  // namespace

void drawlittriangle(littarget& t, const litcorner& a, const litcorner& b, const litcorner& c,
                     const litcolour& colour, std::uint32_t what, float nearz) {
  if (!(a.at.z >= nearz && b.at.z >= nearz && c.at.z >= nearz)) return;
  const screencorner p[3] = {{t.screenx(a.at), t.screeny(a.at)},
                             {t.screenx(b.at), t.screeny(b.at)},
                             {t.screenx(c.at), t.screeny(c.at)}};
  const float area = edge(p[0], p[1], p[2].x, p[2].y);
  if (!(std::fabs(area) > 1e-6f)) return;
  const float lowx = std::min({p[0].x, p[1].x, p[2].x}), highx = std::max({p[0].x, p[1].x, p[2].x});
  const float lowy = std::min({p[0].y, p[1].y, p[2].y}), highy = std::max({p[0].y, p[1].y, p[2].y});
  if (!(lowx > -FARSAMPLES && highx < FARSAMPLES && lowy > -FARSAMPLES && highy < FARSAMPLES))
    return;
  const int x0 = std::max(0, static_cast<int>(std::ceil(lowx - 0.5f)));
  const int x1 = std::min(t.width - 1, static_cast<int>(std::floor(highx - 0.5f)));
  const int y0 = std::max(0, static_cast<int>(std::ceil(lowy - 0.5f)));
  const int y1 = std::min(t.height - 1, static_cast<int>(std::floor(highy - 0.5f)));
  if (x0 > x1 || y0 > y1) return;
  t.cover(x0, y0, x1, y1);
  const float inverse = 1 / area;
  const litpoint n[3] = {a.normal, b.normal, c.normal};
  const float z[3] = {a.at.z, b.at.z, c.at.z};
  for (int y = y0; y <= y1; y++) {
    const float sy = y + 0.5f;
    for (int x = x0; x <= x1; x++) {
      const float sx = x + 0.5f;
      const float w0 = edge(p[1], p[2], sx, sy) * inverse;
      const float w1 = edge(p[2], p[0], sx, sy) * inverse;
      const float w2 = 1 - w0 - w1;
      if (w0 < 0 || w1 < 0 || w2 < 0) continue;
      const float depth = w0 * z[0] + w1 * z[1] + w2 * z[2];
      if (!t.nearer(x, y, depth)) continue;
      litpoint m = {w0 * n[0].x + w1 * n[1].x + w2 * n[2].x,
                    w0 * n[0].y + w1 * n[1].y + w2 * n[2].y,
                    w0 * n[0].z + w1 * n[1].z + w2 * n[2].z};
      const float length = std::sqrt(dot(m, m));
      const float k = length > 0 ? 1 / length : 0;
      m = {m.x * k, m.y * k, m.z * k};
      t.put(x, y, depth, shadenormal(colour, m), what);
    }
  }
}
