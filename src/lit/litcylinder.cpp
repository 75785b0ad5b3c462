// A cylinder seen from the eye is a band between its ends' projections; at each sample the
// surface's normal is a mix of the way across the band and the way toward the eye, so the shading
// is the light's cosine with that mix, and the depth the axis's nearer by the radius's share.
#include "lit/litcylinder.h"

#include <cmath>

#include "lit/litband.h"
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

}  // namespace

namespace {

// The cylinder from a to b, its colour changing from first to second where along passes middle
// (a part of the way from a to b as drawn, after the cut at the near plane).
void drawcylinder(littarget& t, const litpoint& from, const litpoint& to, float radius,
                  const litcolour& first, const litcolour& second, std::uint32_t whatfirst,
                  std::uint32_t whatsecond, float nearz) {
  litpoint a = from, b = to;
  if (!clipends(a, b, nearz + radius)) return;
  // Where the original middle lies along the cut cylinder.
  const litpoint full = minus(to, from);
  const float fulllength2 = dot(full, full);
  const litpoint mid = lerp(from, to, 0.5f);
  const litpoint axis = minus(b, a);
  const float axislength = length(axis);
  if (!(axislength > 0) || !(fulllength2 > 0)) return;
  const float middle = dot(minus(mid, a), axis) / (axislength * axislength);
  const litpoint along = scaled(axis, 1 / axislength);
  // Toward the eye from the middle, square to the axis; then across, on the side the band's
  // across runs.
  const litpoint centre = lerp(a, b, 0.5f);
  const litpoint eye = scaled(centre, -1 / length(centre));
  litpoint toward = minus(eye, scaled(along, dot(eye, along)));
  const float towardlength = length(toward);
  if (!(towardlength > 1e-6f)) return;  // seen end on: the atoms cover it
  toward = scaled(toward, 1 / towardlength);
  litpoint side = cross(along, toward);
  const litband band = {t.screenx(a),
                        t.screeny(a),
                        t.screenx(b),
                        t.screeny(b),
                        t.focalfactor * radius / a.z,
                        t.focalfactor * radius / b.z};
  // The band's across is (-dy, dx) on the screen, whose y runs down.
  const float sdx = band.x1 - band.x0, sdy = band.y1 - band.y0;
  if (side.x * -sdy + -side.y * sdx < 0) side = scaled(side, -1);
  const float sidelight = dot(side, LIGHTWARD), towardlight = dot(toward, LIGHTWARD);
  const float sidehalf = dot(side, HALFWAY), towardhalf = dot(toward, HALFWAY);
  const float sidez = radius * side.z, towardz = radius * toward.z;
  walkband(t, band, [&](int x, int y, float s, float across) {
    const float round = std::sqrt(1 - across * across);
    const float depth = a.z + axis.z * s + across * sidez + round * towardz;
    if (!t.nearer(x, y, depth)) return;
    const bool isfirst = s < middle;
    t.put(x, y, depth,
          shadesurface(isfirst ? first : second, across * sidelight + round * towardlight,
                       across * sidehalf + round * towardhalf),
          isfirst ? whatfirst : whatsecond);
  });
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
