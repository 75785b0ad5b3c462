// Distance bonds through a grid of cells, so large structures stay linear in time.
#include "chemistry/distancebonds.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "chemistry/elementdata.h"

namespace {

// No covalent radius goes past 2.5 Å: cells this wide hold every partner in the 27 around.
const double CELLSIZE = 5.45;

typedef std::tuple<long, long, long> cellkey;

// Far beyond any molecule and far inside long: a cell's neighbours are always numbered, and atoms
// out past it (1e94 Å in a damaged file) share the last cells, where only distance bonds them.
const double CELLINDEXLIMIT = 1e12;

long findcellindex(double coordinate) {
  return std::lround(
      std::clamp(std::floor(coordinate / CELLSIZE), -CELLINDEXLIMIT, CELLINDEXLIMIT));
}

cellkey findcell(const chemicalatom& atom) {
  return {findcellindex(atom.x), findcellindex(atom.y), findcellindex(atom.z)};
}

bool arebonded(const chemicalatom& a, const chemicalatom& b, double ra, double rb) {
  double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  double d2 = dx * dx + dy * dy + dz * dz;
  double reach = ra + rb + BONDTOLERANCE;
  return d2 > BONDMINIMUM * BONDMINIMUM && d2 < reach * reach;
}

}  // namespace

void connectbydistance(chemicalmolecule& molecule) {
  molecule.bonds.clear();
  const std::vector<chemicalatom>& atoms = molecule.atoms;
  std::vector<double> radii;
  std::map<cellkey, std::vector<int>> cells;
  for (size_t i = 0; i < atoms.size(); i++) {
    radii.push_back(findelement(atoms[i].atomicnumber).covalentradius);
    // NaN coordinates would make no cell at all: leave such atoms unbonded.
    if (std::isfinite(atoms[i].x) && std::isfinite(atoms[i].y) && std::isfinite(atoms[i].z))
      cells[findcell(atoms[i])].push_back(i);
  }
  for (const auto& [key, members] : cells) {
    auto [cx, cy, cz] = key;
    for (long dx = -1; dx <= 1; dx++)
      for (long dy = -1; dy <= 1; dy++)
        for (long dz = -1; dz <= 1; dz++) {
          auto other = cells.find(cellkey{cx + dx, cy + dy, cz + dz});
          if (other == cells.end()) continue;
          for (int i : members)
            for (int j : other->second)
              if (i < j && arebonded(atoms[i], atoms[j], radii[i], radii[j]))
                molecule.bonds.push_back({i, j, 1});
        }
  }
  std::sort(molecule.bonds.begin(), molecule.bonds.end(),
            [](const chemicalbond& a, const chemicalbond& b) {
              return a.atom1 != b.atom1 ? a.atom1 < b.atom1 : a.atom2 < b.atom2;
            });
}
