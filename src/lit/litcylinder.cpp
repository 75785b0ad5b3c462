// A cylinder seen from the eye is a band between its ends' projections; at each sample the
// surface's normal is a mix of the way across the band and the way toward the eye, so the shading
// is the light's cosine with that mix, and the depth the axis's nearer by the radius's share.
#include "lit/litcylinder.h"

#include <algorithm>
#include <cmath>

#include "lit/litband.h"
#include "lit/litlanes.h"
#include "lit/litlight.h"

namespace {

litpoint minus(const litpoint& a, const litpoint& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
litpoint scaled(const litpoint& a, float k) { return {a.x * k, a.y * k, a.z * k}; }
litpoint cross(const litpoint& a, const litpoint& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float length(const litpoint& a) { return std::sqrt(dot(a, a)); }
litpoint lerp(const litpoint& a, const litpoint& b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// Moves the end behind the plane z = limit onto it; false when both lie behind it.
bool clipends(litpoint& a, litpoint& b, float limit) {
  if (!(a.z >= limit) && !(b.z >= limit)) return false;
  if (!(a.z >= limit)) a = lerp(b, a, (b.z - limit) / (b.z - a.z));
  if (!(b.z >= limit)) b = lerp(a, b, (a.z - limit) / (a.z - b.z));
  return a.z >= limit && b.z >= limit;
}

// What shading a cylinder's samples takes: where its colour changes along it, its axis's depth
// and the light's and the highlight's cosines with its two directions across it.
struct cylinderframe {
  float middle, axisz;
  float sidelight, towardlight, sidehalf, towardhalf, sidez, towardz;
};

// The frame of the cylinder from a to b (from and to before the cut at the near plane), whose band
// on the screen is band; false when it shows nothing (seen end on, or of no length).
bool makecylinderframe(const litpoint& from, const litpoint& to, const litpoint& a,
                       const litpoint& b, float radius, const litband& band, cylinderframe& f) {
  // Where the original middle lies along the cut cylinder.
  const litpoint full = minus(to, from);
  const float fulllength2 = dot(full, full);
  const litpoint mid = lerp(from, to, 0.5f);
  const litpoint axis = minus(b, a);
  const float axislength = length(axis);
  if (!(axislength > 0) || !(fulllength2 > 0)) return false;
  f.middle = dot(minus(mid, a), axis) / (axislength * axislength);
  f.axisz = axis.z;
  const litpoint along = scaled(axis, 1 / axislength);
  // Toward the eye from the middle, square to the axis; then across, on the side the band's
  // across runs.
  const litpoint centre = lerp(a, b, 0.5f);
  const litpoint eye = scaled(centre, -1 / length(centre));
  litpoint toward = minus(eye, scaled(along, dot(eye, along)));
  const float towardlength = length(toward);
  if (!(towardlength > 1e-6f)) return false;  // seen end on: the atoms cover it
  toward = scaled(toward, 1 / towardlength);
  litpoint side = cross(along, toward);
  // The band's across is (-dy, dx) on the screen, whose y runs down.
  const float sdx = band.x1 - band.x0, sdy = band.y1 - band.y0;
  if (side.x * -sdy + -side.y * sdx < 0) side = scaled(side, -1);
  f.sidelight = dot(side, LIGHTWARD);
  f.towardlight = dot(toward, LIGHTWARD);
  f.sidehalf = dot(side, HALFWAY);
  f.towardhalf = dot(toward, HALFWAY);
  f.sidez = radius * side.z;
  f.towardz = radius * toward.z;
  return true;
}

// Bonds narrower than this (half width, samples) at both ends are drawn as a line a sample wide.
const float THINBONDSAMPLES = 0.75f;

bool isthinband(const litband& band) {
  return band.half0 < THINBONDSAMPLES && band.half1 < THINBONDSAMPLES;
}

// What a cylinder a sample wide shades its samples by: the light's and the highlight's cosines
// with the way toward the eye square to its axis, and how much nearer than the axis that way
// brings its surface. Found unnormalised, with one square root; false when it is seen end on
// (the atoms at its ends cover it).
struct thinshade {
  float towardz, towardlight, towardhalf;
};

bool makethinshade(const litpoint& a, const litpoint& b, float radius, thinshade& s) {
  const litpoint axis = minus(b, a);
  const float axis2 = dot(axis, axis);
  // Toward the eye from the middle, less its part along the axis, times the axis's length squared.
  const litpoint eye = {-0.5f * (a.x + b.x), -0.5f * (a.y + b.y), -0.5f * (a.z + b.z)};
  const float along = dot(eye, axis);
  const litpoint toward = minus(scaled(eye, axis2), scaled(axis, along));
  const float toward2 = dot(toward, toward);
  if (!(toward2 > 1e-12f * dot(eye, eye) * axis2 * axis2)) return false;
  const float k = 1 / std::sqrt(toward2);
  s.towardz = radius * toward.z * k;
  s.towardlight = dot(toward, LIGHTWARD) * k;
  s.towardhalf = dot(toward, HALFWAY) * k;
  return true;
}

// The walk of a line a sample wide: one sample for each row or column along its longer way, m0
// to m1, its place across in 16.16 fixed point and its part of the way along stepped a sample at
// a time.
struct linewalk {
  int m0, m1;
  bool steep;
  std::int64_t minor, minorstep;
  float along, alongstep;
  unsigned minorlimit;
  std::size_t majorstride, minorstride;
};

// False for a line under a tenth of a sample long, too far out to walk, or off the target.
bool startwalk(const littarget& t, float x0, float y0, float x1, float y1, linewalk& w) {
  w.steep = std::fabs(y1 - y0) > std::fabs(x1 - x0);
  const float major0 = w.steep ? y0 : x0, major1 = w.steep ? y1 : x1;
  const float minor0 = w.steep ? x0 : y0, minor1 = w.steep ? x1 : y1;
  const float span = major1 - major0;
  if (!(std::fabs(span) > 0.1f && std::fabs(span) < FARBAND && std::fabs(minor0) < FARBAND &&
        std::fabs(minor1) < FARBAND && std::fabs(major0) < FARBAND))
    return false;
  const int majorlimit = (w.steep ? t.height : t.width) - 1;
  w.m0 = std::max(0, ceilsample(std::min(major0, major1) - 0.5f));
  w.m1 = std::min(majorlimit, floorsample(std::max(major0, major1) - 0.5f));
  if (w.m0 > w.m1) return false;
  w.minorlimit = static_cast<unsigned>(w.steep ? t.width : t.height) - 1;
  w.majorstride = w.steep ? t.width : 1;
  w.minorstride = w.steep ? 1 : t.width;
  w.alongstep = 1 / span;
  const float slope = (minor1 - minor0) * w.alongstep, offset = w.m0 + 0.5f - major0;
  w.minor = static_cast<std::int64_t>(std::floor((minor0 + slope * offset) * 65536.0f));
  w.minorstep = static_cast<std::int64_t>(slope * 65536.0f);
  w.along = offset * w.alongstep;
  return true;
}

// The sample of the walk's row or column m: its index i and its place across n; false when it
// lies off the target.
bool walksample(const linewalk& w, int m, int& n, std::size_t& i) {
  n = static_cast<int>(w.minor >> 16);  // rounded down, as the shift is arithmetic
  i = m * w.majorstride + static_cast<std::size_t>(n) * w.minorstride;
  return static_cast<unsigned>(n) <= w.minorlimit;  // negative ones too
}

// A cylinder a sample wide or less: its samples all face the eye (the middle of its band), so each
// half has one shade, and its depth the axis's brought nearer by the radius toward the eye. The
// colour changes from first to second where along passes middle. Its shading is worked out at its
// first sample that nearer surfaces do not hide, and each half's colour at its first drawn
// sample: most bonds of a large molecule are a sample or two, and half of them lie wholly behind
// the balls drawn before them.
void drawthincylinder(littarget& t, const litpoint& a, const litpoint& b, float middle,
                      float radius, const litband& band, const litcolour& first,
                      const litcolour& second, std::uint32_t whatfirst, std::uint32_t whatsecond) {
  linewalk w;
  if (!startwalk(t, band.x0, band.y0, band.x1, band.y1, w)) return;
  // No sample of the cylinder lies nearer than its axis there brought nearer by the radius: the
  // samples up to the first that nothing nearer hides are tested against that alone.
  const float front = a.z - radius, frontstep = b.z - a.z;
  int m = w.m0, n;
  std::size_t i;
  for (;; m++, w.minor += w.minorstep, w.along += w.alongstep) {
    if (m > w.m1) return;
    if (walksample(w, m, n, i) &&
        t.nearerat(i, front + frontstep * std::clamp(w.along, 0.0f, 1.0f)))
      break;
  }
  thinshade f;
  if (!makethinshade(a, b, radius, f)) return;
  std::uint32_t shades[2] = {NOTHINGDRAWN, NOTHINGDRAWN};
  for (; m <= w.m1; m++, w.minor += w.minorstep, w.along += w.alongstep) {
    if (!walksample(w, m, n, i)) continue;
    const float s = std::clamp(w.along, 0.0f, 1.0f);
    const float depth = a.z + frontstep * s + f.towardz;
    if (!t.nearerat(i, depth)) continue;
    const int half = s < middle ? 0 : 1;
    if (shades[half] == NOTHINGDRAWN)
      shades[half] =
          packcolour(shadesurface(half == 0 ? first : second, f.towardlight, f.towardhalf));
    t.putpackedat(i, depth, shades[half], half == 0 ? whatfirst : whatsecond);
    const int x = w.steep ? n : m, y = w.steep ? m : n;
    t.cover(x, y, x, y);
  }
}

// Where the colour of the cylinder from a to b changes, as a part of the way from a to b: the
// middle of the uncut one from from to to.
float findmiddle(const litpoint& from, const litpoint& to, const litpoint& a, const litpoint& b) {
  const litpoint axis = minus(b, a);
  const float axis2 = dot(axis, axis);
  if (!(axis2 > 0)) return 0.5f;
  return dot(minus(lerp(from, to, 0.5f), a), axis) / axis2;
}

// What a wide cylinder's samples share: its ends, its front (the axis's depth brought nearer by
// the radius: no sample of it lies nearer), its two colours and what drew them, and its frame,
// made at its first sample that nearer surfaces do not hide.
struct cylinderwalk {
  const litpoint &from, &to, &a, &b;
  float radius;
  const litband& band;
  const litcolour &first, &second;
  std::uint32_t whatfirst, whatsecond;
  float front, frontstep;
  enum { UNMADE, MADE, EMPTY } state;
  cylinderframe f;
};

// Makes the walk's frame at the first sample that shows; false when the cylinder shows nothing.
bool framemade(cylinderwalk& w) {
  if (w.state == cylinderwalk::UNMADE)
    w.state = makecylinderframe(w.from, w.to, w.a, w.b, w.radius, w.band, w.f)
                  ? cylinderwalk::MADE
                  : cylinderwalk::EMPTY;
  return w.state == cylinderwalk::MADE;
}

// The cylinder's sample at (x, y), (qx, qy) from the band's first end.
void drawcylindersample(littarget& t, cylinderwalk& w, const bandaxes& axes, int x, int y, float qx,
                        float qy) {
  const float s = bandalong(axes, qx, qy);
  if (!t.nearer(x, y, w.front + w.frontstep * s) || !framemade(w)) return;
  const cylinderframe& f = w.f;
  const float across = bandacross(w.band, axes, qx, qy, s);
  const float round = std::sqrt(1 - across * across);
  const float depth = w.a.z + f.axisz * s + across * f.sidez + round * f.towardz;
  if (!t.nearer(x, y, depth)) return;
  const bool isfirst = s < f.middle;
  t.put(x, y, depth,
        shadesurface(isfirst ? w.first : w.second, across * f.sidelight + round * f.towardlight,
                     across * f.sidehalf + round * f.towardhalf),
        isfirst ? w.whatfirst : w.whatsecond);
}

#if defined(__SSE2__)
// The cylinder's samples x .. x + 3 of row y (qy from the band's first end) at once, where the
// processor has SSE2 (every x86-64): each step the same float operation as drawcylindersample's,
// in its order.
void drawcylinderfour(littarget& t, cylinderwalk& w, const bandaxes& axes, int x, int y, float qy) {
  const std::size_t i = t.index(x, y);
  const __m128 qx =
      _mm_sub_ps(_mm_add_ps(_mm_cvtepi32_ps(_mm_setr_epi32(x, x + 1, x + 2, x + 3)), lanes(0.5f)),
                 lanes(w.band.x0));
  const __m128 q = lanes(qy);
  const __m128 s = _mm_min_ps(_mm_max_ps(_mm_mul_ps(_mm_add_ps(_mm_mul_ps(qx, lanes(axes.ux)),
                                                               _mm_mul_ps(q, lanes(axes.uy))),
                                                    lanes(axes.inverselength)),
                                         _mm_setzero_ps()),
                              lanes(1.0f));
  const __m128 held = _mm_loadu_ps(&t.depth[i]);
  const __m128 infront =
      _mm_cmplt_ps(_mm_add_ps(lanes(w.front), _mm_mul_ps(lanes(w.frontstep), s)), held);
  if (_mm_movemask_ps(infront) == 0 || !framemade(w)) return;
  const cylinderframe& f = w.f;
  const litband& b = w.band;
  const __m128 half = _mm_add_ps(lanes(b.half0), _mm_mul_ps(lanes(b.half1 - b.half0), s));
  const __m128 ratio =
      _mm_div_ps(_mm_add_ps(_mm_mul_ps(qx, lanes(axes.px)), _mm_mul_ps(q, lanes(axes.py))), half);
  const __m128 across = _mm_and_ps(_mm_cmpgt_ps(half, _mm_setzero_ps()),
                                   _mm_min_ps(_mm_max_ps(ratio, lanes(-1.0f)), lanes(1.0f)));
  const __m128 round = _mm_sqrt_ps(_mm_sub_ps(lanes(1.0f), _mm_mul_ps(across, across)));
  const __m128 depth =
      _mm_add_ps(_mm_add_ps(_mm_add_ps(lanes(w.a.z), _mm_mul_ps(lanes(f.axisz), s)),
                            _mm_mul_ps(across, lanes(f.sidez))),
                 _mm_mul_ps(round, lanes(f.towardz)));
  const __m128 drawn = _mm_and_ps(infront, _mm_cmplt_ps(depth, held));
  if (_mm_movemask_ps(drawn) == 0) return;
  const __m128 isfirst = _mm_cmplt_ps(s, lanes(f.middle));
  const __m128 lightcosine =
      _mm_add_ps(_mm_mul_ps(across, lanes(f.sidelight)), _mm_mul_ps(round, lanes(f.towardlight)));
  const __m128 halfcosine =
      _mm_add_ps(_mm_mul_ps(across, lanes(f.sidehalf)), _mm_mul_ps(round, lanes(f.towardhalf)));
  const colourlanes base = {selectlanes(isfirst, lanes(w.first.r), lanes(w.second.r)),
                            selectlanes(isfirst, lanes(w.first.g), lanes(w.second.g)),
                            selectlanes(isfirst, lanes(w.first.b), lanes(w.second.b))};
  const __m128i what = _mm_castps_si128(
      selectlanes(isfirst, _mm_castsi128_ps(_mm_set1_epi32(static_cast<int>(w.whatfirst))),
                  _mm_castsi128_ps(_mm_set1_epi32(static_cast<int>(w.whatsecond)))));
  putlanes(t, i, drawn, depth, shadelanes(base, lightcosine, halfcosine), what);
}
#endif

// The cylinder from a to b, its colour changing from first to second where along passes middle
// (a part of the way from a to b as drawn, after the cut at the near plane), band its samples on
// the screen. Its frame is made at its first sample that nearer surfaces do not hide: most bonds
// of a large molecule are a sample or less, and most of those lie behind the balls drawn before
// them.
void drawband(littarget& t, const litpoint& from, const litpoint& to, const litpoint& a,
              const litpoint& b, float radius, const litband& band, const litcolour& first,
              const litcolour& second, std::uint32_t whatfirst, std::uint32_t whatsecond) {
  if (isthinband(band)) {
    drawthincylinder(t, a, b, findmiddle(from, to, a, b), radius, band, first, second, whatfirst,
                     whatsecond);
    return;
  }
  cylinderwalk w = {from,
                    to,
                    a,
                    b,
                    radius,
                    band,
                    first,
                    second,
                    whatfirst,
                    whatsecond,
                    a.z - radius,
                    b.z - a.z,
                    cylinderwalk::UNMADE,
                    {}};
  walkbandrows(t, band, [&](int y, int x0, int x1, const bandaxes& axes) {
    const float qy = y + 0.5f - band.y0;
    int x = x0;
#if defined(__SSE2__)
    for (; x + 3 <= x1 && w.state != cylinderwalk::EMPTY; x += 4)
      drawcylinderfour(t, w, axes, x, y, qy);
#endif
    for (; x <= x1 && w.state != cylinderwalk::EMPTY; x++)
      drawcylindersample(t, w, axes, x, y, x + 0.5f - band.x0, qy);
  });
}

// The same from the ends as given, cut at the near plane first.
void drawcylinder(littarget& t, const litpoint& from, const litpoint& to, float radius,
                  const litcolour& first, const litcolour& second, std::uint32_t whatfirst,
                  std::uint32_t whatsecond, float nearz) {
  litpoint a = from, b = to;
  if (!clipends(a, b, nearz + radius)) return;
  const litband band = {t.screenx(a),
                        t.screeny(a),
                        t.screenx(b),
                        t.screeny(b),
                        t.focalfactor * radius / a.z,
                        t.focalfactor * radius / b.z};
  drawband(t, from, to, a, b, radius, band, first, second, whatfirst, whatsecond);
}

// Of a band's length inside a ball, this much (samples) is still drawn: the ball's disc and the
// band meet on approximations of their outlines.
const float BALLCUTSAMPLES = 1.0f;

// How far along the bond from its end the cylinder, its surface and all, lies inside the ball of
// radius ball about the end (scene units), less BALLCUTSAMPLES at the end's depth; 0 for none.
float hiddenlength(const litprojected& end, float ball, float radius) {
  const float inside = ball * ball - radius * radius;
  if (!(inside > 0)) return 0;
  return std::max(0.0f, std::sqrt(inside) - BALLCUTSAMPLES / end.scale);
}

// The wide cylinder from a to b whose ends lie in whole balls of these radii (0 for none): the
// parts inside them, which the balls' nearer fronts hide, are left out of its walk.
void drawbetweenballs(littarget& t, const litprojected& a, const litprojected& b, float radius,
                      float balla, float ballb, const litband& band, const litcolour& coloura,
                      const litcolour& colourb, std::uint32_t whata, std::uint32_t whatb) {
  const litpoint axis = minus(b.p, a.p);
  const float axislength = length(axis);
  const float hidea = hiddenlength(a, balla, radius), hideb = hiddenlength(b, ballb, radius);
  if (!(axislength > 0) || (hidea == 0 && hideb == 0)) {
    drawband(t, a.p, b.p, a.p, b.p, radius, band, coloura, colourb, whata, whatb);
    return;
  }
  if (hidea + hideb >= axislength) return;  // wholly inside the balls
  const litprojected from = t.project(lerp(a.p, b.p, hidea / axislength));
  const litprojected to = t.project(lerp(a.p, b.p, 1 - hideb / axislength));
  const litband shown = {from.sx, from.sy, to.sx, to.sy, from.scale * radius, to.scale * radius};
  drawband(t, a.p, b.p, from.p, to.p, radius, shown, coloura, colourb, whata, whatb);
}

// Whether the cylinder of this radius between the projected ends lies wholly beyond the near
// plane, so that its band is theirs (false for a NaN too).
bool clearofnearplane(const litprojected& a, const litprojected& b, float radius, float nearz) {
  return a.p.z >= nearz + radius && b.p.z >= nearz + radius;
}

litband bandbetween(const litprojected& a, const litprojected& b, float radius) {
  return {a.sx, a.sy, b.sx, b.sy, a.scale * radius, b.scale * radius};
}

}  // namespace

void drawlitcylinder(littarget& t, const litpoint& a, const litpoint& b, float radius,
                     const litcolour& colour, std::uint32_t what, float nearz) {
  drawcylinder(t, a, b, radius, colour, colour, what, what, nearz);
}

void drawlithalves(littarget& t, const litpoint& a, const litpoint& b, float radius,
                   const litcolour& coloura, const litcolour& colourb, std::uint32_t whata,
                   std::uint32_t whatb, float nearz) {
  drawcylinder(t, a, b, radius, coloura, colourb, whata, whatb, nearz);
}

bool drawlitthinbond(littarget& t, const litprojected& a, const litprojected& b, float radius,
                     const litcolour& coloura, const litcolour& colourb, std::uint32_t whata,
                     std::uint32_t whatb, float nearz) {
  if (!clearofnearplane(a, b, radius, nearz)) return false;
  const litband band = bandbetween(a, b, radius);
  if (!isthinband(band)) return false;
  // A sample or two: cutting it at its balls costs more than it saves.
  drawthincylinder(t, a.p, b.p, 0.5f, radius, band, coloura, colourb, whata, whatb);
  return true;
}

void drawlitbond(littarget& t, const litprojected& a, const litprojected& b, float radius,
                 float balla, float ballb, const litcolour& coloura, const litcolour& colourb,
                 std::uint32_t whata, std::uint32_t whatb, float nearz) {
  if (!clearofnearplane(a, b, radius, nearz)) {
    drawcylinder(t, a.p, b.p, radius, coloura, colourb, whata, whatb, nearz);
    return;
  }
  const litband band = bandbetween(a, b, radius);
  if (isthinband(band)) {  // the frame's bond loop draws its own through drawlitthinbond
    drawthincylinder(t, a.p, b.p, 0.5f, radius, band, coloura, colourb, whata, whatb);
    return;
  }
  // A ball the near plane cuts is open: what lies inside it shows.
  drawbetweenballs(t, a, b, radius, a.p.z - balla >= nearz ? balla : 0,
                   b.p.z - ballb >= nearz ? ballb : 0, band, coloura, colourb, whata, whatb);
}
