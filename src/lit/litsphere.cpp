// A ball is met by each sample's own ray from the eye, so its outline, depth and normal are exact
// wherever it lies in the frame, and the near plane cuts it where it passes; a dot of a fixed
// size is a disc with a ball's shading.
#include "lit/litsphere.h"

#include <algorithm>
#include <cmath>

#include "lit/litdisc.h"
#include "lit/litlanes.h"
#include "lit/litlight.h"

namespace {

// Beyond this many samples from the target, a disc is passed over: its edges would not fit in an
// int.
const float FARSAMPLES = 1e6f;

// Balls of a smaller radius (samples) are discs anywhere; up to DISCTABLESAMPLES, those whose
// outline, stretched away from the axis as a ball off it projects, stays round to STRETCHSAMPLES.
const float ROUNDBALLSAMPLES = 6.0f;
const float STRETCHSAMPLES = 0.5f;

// Whether the ball of radius pixels whose centre falls at (sx, sy) is drawn as a disc: a ball at
// an angle off the axis whose tangent is off projects as an ellipse about sqrt(1 + off^2) times as
// long away from the axis.
bool drawsasdisc(const littarget& t, float sx, float sy, float pixels) {
  if (pixels < ROUNDBALLSAMPLES) return true;
  if (!(pixels < DISCTABLESAMPLES)) return false;
  const float offx = (sx - t.centrex) / t.focalfactor, offy = (sy - t.centrey) / t.focalfactor;
  return pixels * (offx * offx + offy * offy) * 0.5f < STRETCHSAMPLES;
}

// The disc of radius pixels about (sx, sy), its front reaching reach (scene units) nearer than
// the centre's depth z at its middle.
void drawdisc(littarget& t, float sx, float sy, float pixels, float z, float reach,
              const litcolour& colour, std::uint32_t what) {
  if (!(pixels > 0 && pixels < FARSAMPLES && std::fabs(sx) < FARSAMPLES &&
        std::fabs(sy) < FARSAMPLES))
    return;
  const int y0 = std::max(0, ceilsample(sy - pixels - 0.5f));
  const int y1 = std::min(t.height - 1, floorsample(sy + pixels - 0.5f));
  const int xlow = std::max(0, ceilsample(sx - pixels - 0.5f));
  const int xhigh = std::min(t.width - 1, floorsample(sx + pixels - 0.5f));
  if (y0 > y1 || xlow > xhigh) return;
  t.cover(xlow, y0, xhigh, y1);
  const float inverse = 1.0f / pixels;
  for (int y = y0; y <= y1; y++) {
    const float ny = (sy - (y + 0.5f)) * inverse;  // up is positive y in the camera's space
    const float across = 1 - ny * ny;
    if (across <= 0) continue;
    const float half = std::sqrt(across) * pixels;
    const int x0 = std::max(xlow, ceilsample(sx - half - 0.5f));
    const int x1 = std::min(xhigh, floorsample(sx + half - 0.5f));
    for (int x = x0; x <= x1; x++) {
      if (!t.nearer(x, y, z - reach)) continue;  // behind what the sample holds
      const float nx = (x + 0.5f - sx) * inverse;
      const float q = across - nx * nx;
      if (q < 0) continue;
      const float nz = -std::sqrt(q);  // toward the eye
      const float depth = z + reach * nz;
      if (!t.nearer(x, y, depth)) continue;
      t.put(x, y, depth, shadenormal(colour, {nx, ny, nz}), what);
    }
  }
}

// The rows a ball can reach: its outline seen straight on, widened by how far off the axis it
// lies (a ball off the axis projects as an ellipse stretched away from the centre).
bool ballrows(const littarget& t, const litpoint& c, float radius, int& y0, int& y1) {
  if (!(c.z > 2 * radius)) {  // reaching about the eye's side: its outline may fill any row
    y0 = 0;
    y1 = t.height - 1;
    return y0 <= y1;
  }
  const float sx = t.screenx(c), sy = t.screeny(c);
  const float pixels = t.focalfactor * radius / std::sqrt(c.z * c.z - radius * radius);
  const float offx = (std::fabs(sx - t.centrex) + pixels) / t.focalfactor;
  const float offy = (std::fabs(sy - t.centrey) + pixels) / t.focalfactor;
  const float reach = pixels * (1 + offx * offx + offy * offy) + 2;
  if (!(reach < FARSAMPLES && std::fabs(sx) < FARSAMPLES && std::fabs(sy) < FARSAMPLES))
    return false;
  y0 = std::max(0, floorsample(sy - reach));
  y1 = std::min(t.height - 1, ceilsample(sy + reach));
  return y0 <= y1;
}

// What the samples of one row of a ball share: the ball, its row's ray dy and m = dy * c.y + c.z,
// its front (no sample of the ball lies nearer) and the near plane.
struct ballrow {
  const litpoint& c;
  float k, inverseradius, dy, m, front, nearz;
  const litcolour& colour;
  std::uint32_t what;
};

// The ball's sample at (x, y), its column's ray dx.
void drawballsample(littarget& t, const ballrow& r, int x, int y, float dx) {
  if (!t.nearer(x, y, r.front)) return;  // wholly behind what the sample holds
  const float dd = dx * dx + r.dy * r.dy + 1, dc = dx * r.c.x + r.m;
  const float q = dc * dc - dd * r.k;
  if (q < 0) return;
  const float hit = (dc - std::sqrt(q)) / dd;             // the nearer meeting, its z
  if (!(hit >= r.nearz) || !t.nearer(x, y, hit)) return;  // the near plane cuts the ball
  const litpoint n = {(hit * dx - r.c.x) * r.inverseradius, (hit * r.dy - r.c.y) * r.inverseradius,
                      (hit - r.c.z) * r.inverseradius};
  t.put(x, y, hit, shadenormal(r.colour, n), r.what);
}

#if defined(__SSE2__)
// The ball's samples x .. x + 3 of row y where the processor has SSE2: each step the same float
// operation as drawballsample's, in its order (a sample whose ray misses has a NaN hit).
void drawballfour(littarget& t, const ballrow& r, int x, int y, const float* rays) {
  const std::size_t i = t.index(x, y);
  const __m128 held = _mm_loadu_ps(&t.depth[i]);
  const __m128 infront = _mm_cmplt_ps(lanes(r.front), held);
  if (_mm_movemask_ps(infront) == 0) return;
  const __m128 dx = _mm_loadu_ps(rays + x), dy = lanes(r.dy);
  const __m128 dd = _mm_add_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)), lanes(1.0f));
  const __m128 dc = _mm_add_ps(_mm_mul_ps(dx, lanes(r.c.x)), lanes(r.m));
  const __m128 q = _mm_sub_ps(_mm_mul_ps(dc, dc), _mm_mul_ps(dd, lanes(r.k)));
  const __m128 met = _mm_cmpge_ps(q, _mm_setzero_ps());
  const __m128 hit = _mm_div_ps(_mm_sub_ps(dc, _mm_sqrt_ps(q)), dd);
  const __m128 drawn =
      _mm_and_ps(_mm_and_ps(infront, met),
                 _mm_and_ps(_mm_cmpge_ps(hit, lanes(r.nearz)), _mm_cmplt_ps(hit, held)));
  if (_mm_movemask_ps(drawn) == 0) return;
  const __m128 inverse = lanes(r.inverseradius);
  const __m128 nx = _mm_mul_ps(_mm_sub_ps(_mm_mul_ps(hit, dx), lanes(r.c.x)), inverse);
  const __m128 ny = _mm_mul_ps(_mm_sub_ps(_mm_mul_ps(hit, dy), lanes(r.c.y)), inverse);
  const __m128 nz = _mm_mul_ps(_mm_sub_ps(hit, lanes(r.c.z)), inverse);
  auto cosine = [&](const litpoint& d) {
    return _mm_add_ps(_mm_add_ps(_mm_mul_ps(nx, lanes(d.x)), _mm_mul_ps(ny, lanes(d.y))),
                      _mm_mul_ps(nz, lanes(d.z)));
  };
  const colourlanes base = {lanes(r.colour.r), lanes(r.colour.g), lanes(r.colour.b)};
  putlanes(t, i, drawn, hit, shadelanes(base, cosine(LIGHTWARD), cosine(HALFWAY)),
           _mm_set1_epi32(static_cast<int>(r.what)));
}
#endif

}  // namespace

// Along the ray (dx, dy, 1) the ball is met where t*t*dd - 2*t*dc + |c|^2 - r^2 = 0; on one row
// (dy fixed) the samples whose ray meets it are those where a quadratic in dx is not negative.
void drawlitsphere(littarget& t, const litpoint& c, float radius, const litcolour& colour,
                   std::uint32_t what, float nearz) {
  if (!(c.z + radius >= nearz)) return;  // wholly behind the near plane, or NaN
  const float k = c.x * c.x + c.y * c.y + c.z * c.z - radius * radius;
  if (!(k > 0)) return;  // the eye inside the ball
  // A small ball's outline is round to well under a sample: a disc, shaded as the ball.
  const float pixels = t.focalfactor * radius / c.z;
  if (c.z - radius >= nearz && drawsasdisc(t, t.screenx(c), t.screeny(c), pixels)) {
    drawshadeddisc(t, t.screenx(c), t.screeny(c), pixels, c.z, radius, colour, what);
    return;
  }
  int y0, y1;
  if (!ballrows(t, c, radius, y0, y1)) return;
  const float f = t.focalfactor, inverseradius = 1 / radius;
  const float a = c.x * c.x - k;  // negative unless the ball is as near as it is wide
  int xleft = t.width, xright = -1;
  const float* rays = t.columnrays();
  for (int y = y0; y <= y1; y++) {
    const float dy = (t.centrey - (y + 0.5f)) / f;
    const float m = dy * c.y + c.z;
    const float b = 2 * c.x * m, cc = m * m - (dy * dy + 1) * k;
    const float discriminant = b * b - 4 * a * cc;
    float lx = 0, hx = static_cast<float>(t.width);  // a ball round the eye's cone: every sample
    if (a < 0) {
      if (!(discriminant >= 0)) continue;
      const float root = std::sqrt(discriminant);
      lx = t.centrex + (-b + root) / (2 * a) * f;
      hx = t.centrex + (-b - root) / (2 * a) * f;
    }
    if (!(lx < FARSAMPLES && hx > -FARSAMPLES)) continue;
    const int x0 = std::max(0, ceilsample(std::max(lx, -1.0f) - 0.5f));
    const int x1 = std::min(t.width - 1, floorsample(std::min(hx, 1e5f) - 0.5f));
    if (x0 > x1) continue;
    xleft = std::min(xleft, x0);
    xright = std::max(xright, x1);
    const ballrow row = {c, k, inverseradius, dy, m, c.z - radius, nearz, colour, what};
    int x = x0;
#if defined(__SSE2__)
    for (; x + 3 <= x1; x += 4) drawballfour(t, row, x, y, rays);
#endif
    for (; x <= x1; x++) drawballsample(t, row, x, y, rays[x]);
  }
  if (xleft <= xright) t.cover(xleft, y0, xright, y1);
}

void drawlitball(littarget& t, const litprojected& c, float radius, const litcolour& colour,
                 std::uint32_t what, float nearz) {
  const float pixels = c.scale * radius;
  if (c.p.z - radius >= nearz && dot(c.p, c.p) > radius * radius &&
      drawsasdisc(t, c.sx, c.sy, pixels))
    drawshadeddisc(t, c.sx, c.sy, pixels, c.p.z, radius, colour, what);
  else
    drawlitsphere(t, c.p, radius, colour, what, nearz);
}

void drawlitdot(littarget& target, const litpoint& centre, float samples, const litcolour& colour,
                std::uint32_t what, float nearz) {
  if (!(centre.z >= nearz)) return;
  const float sx = target.screenx(centre), sy = target.screeny(centre);
  const float reach = samples * centre.z / target.focalfactor;
  if (samples < DISCTABLESAMPLES)
    drawshadeddisc(target, sx, sy, samples, centre.z, reach, colour, what);
  else
    drawdisc(target, sx, sy, samples, centre.z, reach, colour, what);
}
