// Distance bonds through a grid of cells, so large structures stay linear in time.
#include "chemistry/distancebonds.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "chemistry/elementdata.h"

namespace {

// No covalent radius goes past 2.5 Å: cells this wide hold every partner in the 27 around.
const double CELLSIZE = 5.45;
// Cell numbers are held within this, so any finite coordinate has a cell and neighbours whose
// numbers do not overflow; clamping keeps close atoms in the same or adjacent cells.
const double CELLLIMIT = 1e15;

typedef std::tuple<long long, long long, long long> cellkey;
typedef std::pair<int, int> atompair;

long long findcellnumber(double coordinate) {
  return std::llround(std::clamp(std::floor(coordinate / CELLSIZE), -CELLLIMIT, CELLLIMIT));
}

cellkey findcell(const chemicalatom& atom) {
  return {findcellnumber(atom.x), findcellnumber(atom.y), findcellnumber(atom.z)};
}

double finddistance2(const chemicalatom& a, const chemicalatom& b) {
  double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return dx * dx + dy * dy + dz * dz;
}

bool ishydrogen(const chemicalatom& atom) { return atom.atomicnumber == 1; }

class distancebonder {
 public:
  chemicalmolecule& molecule;
  const std::vector<bondsite>& sites;
  std::vector<double> radii;
  std::set<atompair> bonded;
  std::vector<int> nbbonds;
  std::map<int, std::pair<double, int>> nearest;  // of each hydrogen: distance² and partner

  distancebonder(chemicalmolecule& m, const std::vector<bondsite>& s);
  bool maybond(int i, int j) const;
  void consider(int i, int j);
  void bondhydrogens();
  void add(int i, int j);
};

distancebonder::distancebonder(chemicalmolecule& m, const std::vector<bondsite>& s)
    : molecule(m), sites(s), nbbonds(m.atoms.size(), 0) {
  for (const chemicalatom& atom : molecule.atoms)
    radii.push_back(findelement(atom.atomicnumber).covalentradius);
  for (const chemicalbond& bond : molecule.bonds) {
    bonded.insert(std::minmax(bond.atom1, bond.atom2));
    nbbonds[bond.atom1]++;
    nbbonds[bond.atom2]++;
  }
}

bool distancebonder::maybond(int i, int j) const {
  const chemicalatom &a = molecule.atoms[i], &b = molecule.atoms[j];
  const bondsite &p = sites[i], &q = sites[j];
  if (a.atomicnumber == 0 || b.atomicnumber == 0 || p.fileonly || q.fileonly) return false;
  if (ishydrogen(a) && ishydrogen(b)) return false;
  if (p.conformer != 0 && q.conformer != 0 && p.conformer != q.conformer) return false;
  return p.water == q.water;
}

void distancebonder::consider(int i, int j) {
  if (!maybond(i, j)) return;
  double d2 = finddistance2(molecule.atoms[i], molecule.atoms[j]);
  double reach = radii[i] + radii[j] + BONDTOLERANCE;
  if (!(d2 > BONDMINIMUM * BONDMINIMUM && d2 < reach * reach)) return;
  if (bonded.count({i, j}) > 0) return;  // the file's own
  int hydrogen = ishydrogen(molecule.atoms[i]) ? i : ishydrogen(molecule.atoms[j]) ? j : -1;
  if (hydrogen < 0) {
    add(i, j);
    return;
  }
  // A hydrogen keeps its bond from the file, or else only its nearest partner.
  if (nbbonds[hydrogen] > 0) return;
  int partner = hydrogen == i ? j : i;
  auto found = nearest.find(hydrogen);
  if (found == nearest.end() || d2 < found->second.first) nearest[hydrogen] = {d2, partner};
}

void distancebonder::bondhydrogens() {
  for (const auto& [hydrogen, closest] : nearest) add(hydrogen, closest.second);
}

void distancebonder::add(int i, int j) {
  molecule.bonds.push_back({std::min(i, j), std::max(i, j), 1});
}

}  // namespace

void connectbydistance(chemicalmolecule& molecule, const std::vector<bondsite>& sites) {
  distancebonder bonder(molecule, sites);
  const std::vector<chemicalatom>& atoms = molecule.atoms;
  std::map<cellkey, std::vector<int>> cells;
  for (size_t i = 0; i < atoms.size(); i++)
    // NaN coordinates would make no cell at all: leave such atoms unbonded.
    if (std::isfinite(atoms[i].x) && std::isfinite(atoms[i].y) && std::isfinite(atoms[i].z))
      cells[findcell(atoms[i])].push_back(i);
  for (const auto& [key, members] : cells) {
    auto [cx, cy, cz] = key;
    for (long long dx = -1; dx <= 1; dx++)
      for (long long dy = -1; dy <= 1; dy++)
        for (long long dz = -1; dz <= 1; dz++) {
          auto other = cells.find(cellkey{cx + dx, cy + dy, cz + dz});
          if (other == cells.end()) continue;
          for (int i : members)
            for (int j : other->second)
              if (i < j) bonder.consider(i, j);
        }
  }
  bonder.bondhydrogens();
  std::sort(molecule.bonds.begin(), molecule.bonds.end(),
            [](const chemicalbond& a, const chemicalbond& b) {
              return a.atom1 != b.atom1 ? a.atom1 < b.atom1 : a.atom2 < b.atom2;
            });
}
