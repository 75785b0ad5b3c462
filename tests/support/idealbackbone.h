// Protein backbones built from their φ and ψ angles, for the secondary-structure tests and bench.
#ifndef MOLSPIN_TESTS_SUPPORT_IDEALBACKBONE_H
#define MOLSPIN_TESTS_SUPPORT_IDEALBACKBONE_H

#include <cmath>
#include <vector>

#include "chemistry/secondarystructure.h"
#include "support/vectors.h"

namespace idealbackbone {

using vec = basicvec<double>;

inline vec unit(vec a) { return (1 / std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z)) * a; }

const double DEGREE = M_PI / 180;

// The point at the given bond length, angle (b, c, d) and torsion (a, b, c, d) from c.
inline vec placeatom(vec a, vec b, vec c, double length, double angle, double torsion) {
  const vec bc = unit(c - b);
  const vec n = unit(cross(b - a, bc));
  const vec m = cross(n, bc);
  const double x = -length * std::cos(angle * DEGREE);
  const double y = length * std::sin(angle * DEGREE) * std::cos(torsion * DEGREE);
  const double z = length * std::sin(angle * DEGREE) * std::sin(torsion * DEGREE);
  return c + x * bc + y * m + z * n;
}

inline backbonepoint topoint(vec v) {
  backbonepoint p;
  p.x = v.x;
  p.y = v.y;
  p.z = v.z;
  p.present = true;
  return p;
}

struct torsions {
  double phi, psi;
};

// A chain built from its φ and ψ with Engh and Huber's bond lengths and angles, ω 180°, no
// hydrogens (they are placed by the assignment).
inline std::vector<backboneresidue> buildchain(const std::vector<torsions>& angles) {
  std::vector<backboneresidue> chain;
  vec n = {0, 0, 0}, ca = {1.458, 0, 0};
  vec c = placeatom({0, 1, 0}, n, ca, 1.525, 111.2, -60);
  for (size_t i = 0; i < angles.size(); i++) {
    const double psi = angles[i].psi;
    const vec nextn = placeatom(n, ca, c, 1.329, 116.2, psi);
    const vec o = placeatom(n, ca, c, 1.231, 120.5, psi + 180);
    backboneresidue r;
    r.chainid = "A";
    r.number = static_cast<int>(i) + 1;
    r.name = "ALA";
    r.n = topoint(n);
    r.ca = topoint(ca);
    r.c = topoint(c);
    r.o = topoint(o);
    chain.push_back(r);
    if (i + 1 == angles.size()) break;
    const vec nextca = placeatom(ca, c, nextn, 1.458, 121.7, 180);
    const vec nextc = placeatom(c, nextn, nextca, 1.525, 111.2, angles[i + 1].phi);
    n = nextn;
    ca = nextca;
    c = nextc;
  }
  return chain;
}

}  // namespace idealbackbone

#endif
