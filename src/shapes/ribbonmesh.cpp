// Cross-sections sized by secondary structure along the spline, quads between them, end caps.
#include "shapes/ribbonmesh.h"

#include <cmath>

#include "geometry/trigo.h"

// clang-format off
const ribbonsection RibbonSections[3] = {
    // structure  half width  half thickness
    {'H',         1.3f,       0.25f},
    {'E',         1.0f,       0.25f},
    {'L',         0.3f,       0.3f},
};
// clang-format on

namespace {

const float PIFLOAT = static_cast<float>(PI);  // the sections' corners are placed in float

const ribbonsection& sectionof(char structure) {
  for (const ribbonsection& row : RibbonSections)
    if (row.structure == structure) return row;
  return RibbonSections[2];
}

struct sectionsize {
  float halfwidth, halfthickness;
};

float smoothstep(float t) { return t * t * (3 - 2 * t); }

sectionsize blend(const ribbonsection& a, const ribbonsection& b, float t) {
  return {a.halfwidth + (b.halfwidth - a.halfwidth) * t,
          a.halfthickness + (b.halfthickness - a.halfthickness) * t};
}

char structureat(const std::vector<char>& structure, int k) {
  return k >= 0 && k < static_cast<int>(structure.size()) ? structure[k] : 'L';
}

// A strand's last residue k starts an arrow head over the span to k + 1.
bool isarrowspan(const std::vector<char>& structure, int k) {
  return structureat(structure, k) == 'E' && structureat(structure, k + 1) != 'E' &&
         k + 1 < static_cast<int>(structure.size());
}

// The section's size at place u of the span from residue k: within a span of one structure its
// own size; in an arrow's span the head narrowing to the next residue's; else a smooth blend.
sectionsize sizeat(const std::vector<char>& structure, int k, float t) {
  const ribbonsection& here = sectionof(structureat(structure, k));
  const ribbonsection& next = sectionof(structureat(structure, k + 1));
  if (isarrowspan(structure, k)) {
    const ribbonsection head = {'E', ARROWHALFWIDTH, here.halfthickness};
    return blend(head, next, t);
  }
  return blend(here, next, smoothstep(t));
}

// sides points about the sample, counterclockwise seen from ahead along the tangent, so that quads
// wound as ribbonface says face out.
void appendsection(ribbonmesh& mesh, const splinesample& s, sectionsize size, int sides,
                   float angstrom) {
  const meshpoint& t = s.tangent;
  const meshpoint& side = s.side;
  const meshpoint up = {t.y * side.z - t.z * side.y, t.z * side.x - t.x * side.z,
                        t.x * side.y - t.y * side.x};
  const float reach =
      1 / std::cos(PIFLOAT / sides);  // the polygon's flats, not its corners, reach out
  for (int j = 0; j < sides; j++) {
    const float a = 2 * PIFLOAT * (j + 0.5f) / sides;
    const float across = size.halfwidth * angstrom * reach * std::cos(a);
    const float along = size.halfthickness * angstrom * reach * std::sin(a);
    mesh.points.push_back({s.at.x + side.x * across + up.x * along,
                           s.at.y + side.y * across + up.y * along,
                           s.at.z + side.z * across + up.z * along});
  }
}

void appendtube(ribbonmesh& mesh, int from, int to, int sides, int residue) {
  for (int j = 0; j < sides; j++) {
    const int next = (j + 1) % sides;
    mesh.faces.push_back({{from + j, from + next, to + next, to + j}, 4, residue});
  }
}

// A fan over a section: facing ahead along the tangent at the end, behind it at the start.
void appendcap(ribbonmesh& mesh, int first, int sides, bool ahead, int residue) {
  for (int j = 1; j + 1 < sides; j++) {
    if (ahead)
      mesh.faces.push_back({{first, first + j, first + j + 1, 0}, 3, residue});
    else
      mesh.faces.push_back({{first, first + j + 1, first + j, 0}, 3, residue});
  }
}

}  // namespace

void appendribbon(ribbonmesh& mesh, const std::vector<splinesample>& samples,
                  const std::vector<char>& structure, int sides, float angstrom, int firstresidue) {
  if (samples.size() < 2 || sides < 3) return;
  int previous = -1;
  int residue = firstresidue;
  for (size_t i = 0; i < samples.size(); i++) {
    const splinesample& s = samples[i];
    const int k = static_cast<int>(std::floor(s.place));
    const float t = s.place - k;
    // The arrow's base: the strand's own width ends where the head's begins, at the same place.
    if (t == 0 && isarrowspan(structure, k) && previous >= 0) {
      const int base = static_cast<int>(mesh.points.size());
      appendsection(mesh, s, sizeat(structure, k - 1, 1), sides, angstrom);
      appendtube(mesh, previous, base, sides, residue);
      previous = base;
    }
    const int start = static_cast<int>(mesh.points.size());
    const bool lastsample = i + 1 == samples.size();
    appendsection(mesh, s, lastsample ? sizeat(structure, k - 1, 1) : sizeat(structure, k, t),
                  sides, angstrom);
    residue = firstresidue + static_cast<int>(std::lround(s.place));
    if (previous >= 0) {
      const int spanresidue =
          firstresidue + static_cast<int>(std::lround((samples[i - 1].place + s.place) / 2));
      appendtube(mesh, previous, start, sides, spanresidue);
    } else {
      appendcap(mesh, start, sides, false, residue);
    }
    previous = start;
  }
  appendcap(mesh, previous, sides, true, residue);
}
