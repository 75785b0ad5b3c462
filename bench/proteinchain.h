// Protein-like test molecules: a random-walk chain of C, N, O and S with hydrogens, packed at a
// protein's density into a ball, in scene units about the origin, with a camera that fits it.
#ifndef MOLSPIN_BENCH_PROTEINCHAIN_H
#define MOLSPIN_BENCH_PROTEINCHAIN_H

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "molecule/elements.h"
#include "molecule/sharedscene.h"

namespace proteinchain {

const float UNITSPERANGSTROM = 263.0f;
const float ATOMSPERCUBICANGSTROM = 0.116f;  // a protein's 1.35 g/cm3 at about 7 Da an atom
const float CHAINBOND = 1.5f;                // heavy atom to heavy atom, in angstroms
const float HYDROGENBOND = 1.0f;
const float CLOSEST = 1.2f;  // a new heavy atom keeps this far from every other one if it can
const int NBTRIES = 40;
const float FITRADIUSPIXELS = 270.0f;  // the bounding sphere's radius on the screen

// Heavy atoms by share, per thousand, as in proteins; about one hydrogen per heavy atom.
// clang-format off
const struct { int row; int permille; } HeavyShares[] = {
    {ELEMENT_C, 630},
    {ELEMENT_N, 170},
    {ELEMENT_O, 190},
    {ELEMENT_S,  10},
};
// clang-format on

class scene {
 public:
  std::vector<sharedatom> atoms;
  std::vector<sharedbond> bonds;
  int zfixfactor = 0;
};

// A small fixed generator, so every run draws the same molecule.
class chainrandom {
 public:
  std::uint64_t state;
  explicit chainrandom(std::uint64_t seed) : state(seed * 2862933555777941757ull + 3037000493ull) {}
  float next() {  // in [0, 1)
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<float>(state >> 40) / static_cast<float>(1ull << 24);
  }
  void direction(float& x, float& y, float& z) {
    for (;;) {
      x = 2 * next() - 1;
      y = 2 * next() - 1;
      z = 2 * next() - 1;
      const float d = x * x + y * y + z * z;
      if (d > 0.01f && d <= 1) {
        const float s = 1 / std::sqrt(d);
        x *= s, y *= s, z *= s;
        return;
      }
    }
  }
};

struct position {
  float x, y, z;
};

// Cells of CLOSEST angstroms, for the distance test against nearby heavy atoms.
class grid {
 public:
  std::unordered_map<std::int64_t, std::vector<int>> cells;
  static std::int64_t key(int i, int j, int k) {
    return (static_cast<std::int64_t>(i) * 100003 + j) * 100003 + k;
  }
  static int cell(float v) { return static_cast<int>(std::floor(v / CLOSEST)); }
  void add(const position& p, int index) {
    cells[key(cell(p.x), cell(p.y), cell(p.z))].push_back(index);
  }
  bool isfree(const position& p, const std::vector<position>& all) const {
    for (int i = cell(p.x) - 1; i <= cell(p.x) + 1; i++)
      for (int j = cell(p.y) - 1; j <= cell(p.y) + 1; j++)
        for (int k = cell(p.z) - 1; k <= cell(p.z) + 1; k++) {
          const auto found = cells.find(key(i, j, k));
          if (found == cells.end()) continue;
          for (int n : found->second) {
            const float dx = all[n].x - p.x, dy = all[n].y - p.y, dz = all[n].z - p.z;
            if (dx * dx + dy * dy + dz * dz < CLOSEST * CLOSEST) return false;
          }
        }
    return true;
  }
};

inline sharedatom makeatom(const position& p, int row, float units = UNITSPERANGSTROM) {
  const elementrow& e = Elements[row];
  return {p.x * units, p.y * units, p.z * units, e.colorcode, e.spherescale, e.cubesize};
}

inline int pickheavy(chainrandom& r) {
  int draw = static_cast<int>(r.next() * 1000);
  for (const auto& share : HeavyShares) {
    if (draw < share.permille) return share.row;
    draw -= share.permille;
  }
  return ELEMENT_C;
}

// The camera where the bounding sphere's radius is FITRADIUSPIXELS on the screen.
inline void fitcamera(scene& s) {
  float reach = 0;
  for (const sharedatom& a : s.atoms)
    reach = std::fmax(reach, std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z) + 0.9f * a.spherescale);
  s.zfixfactor = static_cast<int>(std::ceil(reach + 200.0f * reach / FITRADIUSPIXELS));
}

// nbatoms atoms: heavy atoms walk in steps of CHAINBOND inside the ball that holds them at a
// protein's density; each carries zero to two hydrogens.
inline scene makeprotein(int nbatoms, std::uint64_t seed = 1) {
  scene s;
  chainrandom r(seed);
  const float ballradius = std::cbrt(3.0f * nbatoms / (4.0f * 3.14159265f * ATOMSPERCUBICANGSTROM));
  std::vector<position> heavy;
  grid cells;
  position last = {0, 0, 0};
  int lastindex = -1;
  while (static_cast<int>(s.atoms.size()) < nbatoms) {
    position next = last;
    for (int t = 0; t < NBTRIES; t++) {
      float dx, dy, dz;
      r.direction(dx, dy, dz);
      const position p = {last.x + CHAINBOND * dx, last.y + CHAINBOND * dy,
                          last.z + CHAINBOND * dz};
      if (p.x * p.x + p.y * p.y + p.z * p.z > ballradius * ballradius) continue;
      next = p;
      if (lastindex < 0 || cells.isfree(p, heavy)) break;
    }
    const int index = static_cast<int>(s.atoms.size());
    s.atoms.push_back(makeatom(next, pickheavy(r)));
    cells.add(next, static_cast<int>(heavy.size()));
    heavy.push_back(next);
    if (lastindex >= 0) s.bonds.push_back({lastindex, index, 1});
    last = next;
    lastindex = index;
    const int nbhydrogens = static_cast<int>(r.next() * 3);
    for (int h = 0; h < nbhydrogens && static_cast<int>(s.atoms.size()) < nbatoms; h++) {
      float dx, dy, dz;
      r.direction(dx, dy, dz);
      const position p = {next.x + HYDROGENBOND * dx, next.y + HYDROGENBOND * dy,
                          next.z + HYDROGENBOND * dz};
      s.bonds.push_back({index, static_cast<int>(s.atoms.size()), 1});
      s.atoms.push_back(makeatom(p, ELEMENT_H));
    }
  }
  fitcamera(s);
  return s;
}

// A small protein as bench/idle.sh's file holds it and molspin-open shows it: a chain of N, CA,
// C and O in steps of CHAINBOND, each new atom BALLCLOSEST from all before it but the last where
// it can be, inside a ball of BALLRADIUS; no hydrogens. Scaled as molspin-open scales a file, the
// camera where it puts it: the bounding sphere as high as 0.9 of the half frame, at
// z = r * sqrt(1 + (200 / 270)²), so the ball fills the window and most atoms are large.
const float BALLRADIUS = 12.0f;
const float BALLCLOSEST = 2.5f;
const int NBBALLTRIES = 500;
const float OPENUNITSPERANGSTROM = 268.0f;
const float OPENFITDISTANCE = 1.2444665f;  // in bounding radii

inline scene makeball(int nbatoms, std::uint64_t seed = 1) {
  const int Residue[4] = {ELEMENT_N, ELEMENT_C, ELEMENT_C, ELEMENT_O};
  scene s;
  chainrandom r(seed);
  std::vector<position> chain;
  position last = {0, 0, 0};
  for (int i = 0; i < nbatoms; i++) {
    position next = last;
    for (int t = 0; t < NBBALLTRIES; t++) {
      float dx, dy, dz;
      r.direction(dx, dy, dz);
      const position p = {last.x + CHAINBOND * dx, last.y + CHAINBOND * dy,
                          last.z + CHAINBOND * dz};
      if (p.x * p.x + p.y * p.y + p.z * p.z > BALLRADIUS * BALLRADIUS) continue;
      next = p;  // inside the ball, if not free
      bool free = true;
      for (size_t j = 0; j + 1 < chain.size() && free; j++) {
        const float ex = chain[j].x - p.x, ey = chain[j].y - p.y, ez = chain[j].z - p.z;
        free = ex * ex + ey * ey + ez * ez >= BALLCLOSEST * BALLCLOSEST;
      }
      if (free) break;
    }
    s.atoms.push_back(makeatom(next, Residue[i % 4], OPENUNITSPERANGSTROM));
    if (i > 0) s.bonds.push_back({i - 1, i, 1});
    chain.push_back(next);
    last = next;
  }
  float reach = 0;
  for (const sharedatom& a : s.atoms)
    reach = std::fmax(reach, std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z) + 0.9f * a.spherescale);
  s.zfixfactor = static_cast<int>(std::ceil(reach * OPENFITDISTANCE));
  return s;
}

}  // namespace proteinchain

#endif
