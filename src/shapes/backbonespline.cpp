// Catmull-Rom samples of a backbone trace and a side direction that turns as the peptide planes do.
#include "shapes/backbonespline.h"

#include <cmath>

namespace {

meshpoint plus(meshpoint a, meshpoint b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
meshpoint minus(meshpoint a, meshpoint b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
meshpoint times(meshpoint a, float s) { return {a.x * s, a.y * s, a.z * s}; }
float dot(meshpoint a, meshpoint b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
meshpoint cross(meshpoint a, meshpoint b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Shorter than this (relative to the unit) a direction is no direction.
const float TINY = 1e-4f;

bool normalise(meshpoint& a) {
  const float length = std::sqrt(dot(a, a));
  if (!(length > TINY)) return false;
  a = times(a, 1 / length);
  return true;
}

// The curve and its derivative at t in [0, 1] between p1 and p2, p0 and p3 their neighbours.
void catmullrom(meshpoint p0, meshpoint p1, meshpoint p2, meshpoint p3, float t, meshpoint& at,
                meshpoint& slope) {
  const float t2 = t * t, t3 = t2 * t;
  const meshpoint a = times(p1, 2);
  const meshpoint b = minus(p2, p0);
  const meshpoint c = plus(plus(times(p0, 2), times(p1, -5)), minus(times(p2, 4), p3));
  const meshpoint d = plus(minus(times(p1, 3), p0), minus(p3, times(p2, 3)));
  at = times(plus(plus(a, times(b, t)), plus(times(c, t2), times(d, t3))), 0.5f);
  slope = times(plus(b, plus(times(c, 2 * t), times(d, 3 * t2))), 0.5f);
}

// Guides made to agree in sign with the one before, so a blend never passes through zero.
std::vector<meshpoint> alignguides(const std::vector<tracepoint>& trace) {
  std::vector<meshpoint> guides;
  guides.reserve(trace.size());
  meshpoint last = {0, 0, 0};
  for (const tracepoint& point : trace) {
    meshpoint g = point.guide;
    if (!normalise(g)) g = last;
    if (dot(g, last) < 0) g = times(g, -1);
    guides.push_back(g);
    if (dot(g, g) > 0) last = g;
  }
  return guides;
}

// Any unit direction square to the tangent.
meshpoint anyside(meshpoint tangent) {
  meshpoint side = cross(tangent, {0, 0, 1});
  if (!normalise(side)) side = cross(tangent, {0, 1, 0});
  normalise(side);
  return side;
}

// The wanted direction made square to the tangent; the previous side where that fails.
meshpoint squareside(meshpoint wanted, meshpoint tangent, meshpoint previous) {
  meshpoint side = minus(wanted, times(tangent, dot(wanted, tangent)));
  if (normalise(side)) return side;
  side = minus(previous, times(tangent, dot(previous, tangent)));
  if (normalise(side)) return side;
  return anyside(tangent);
}

}  // namespace

std::vector<splinesample> samplebackbone(const std::vector<tracepoint>& trace, int perresidue) {
  std::vector<splinesample> samples;
  const int n = static_cast<int>(trace.size());
  if (n < 2 || perresidue < 1) return samples;
  const std::vector<meshpoint> guides = alignguides(trace);
  samples.reserve((n - 1) * perresidue + 1);
  meshpoint previousside = {0, 0, 0};
  meshpoint previoustangent = {1, 0, 0};
  for (int k = 0; k < n - 1; k++) {
    const meshpoint p1 = trace[k].at, p2 = trace[k + 1].at;
    const meshpoint p0 = k > 0 ? trace[k - 1].at : minus(times(p1, 2), p2);
    const meshpoint p3 = k + 2 < n ? trace[k + 2].at : minus(times(p2, 2), p1);
    const int last = k == n - 2 ? perresidue : perresidue - 1;
    for (int s = 0; s <= last; s++) {
      const float t = static_cast<float>(s) / perresidue;
      splinesample sample;
      catmullrom(p0, p1, p2, p3, t, sample.at, sample.tangent);
      if (!normalise(sample.tangent)) sample.tangent = previoustangent;
      const meshpoint blend = plus(times(guides[k], 1 - t), times(guides[k + 1], t));
      sample.side = squareside(blend, sample.tangent, previousside);
      sample.place = k + t;
      previousside = sample.side;
      previoustangent = sample.tangent;
      samples.push_back(sample);
    }
  }
  return samples;
}
