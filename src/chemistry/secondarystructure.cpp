// Kabsch and Sander's assignment, reduced to α-helices and β-strands: electrostatic hydrogen
// bonds between backbone C=O and N-H, 4-turns into minimal helices, bridges into ladders.
#include "chemistry/secondarystructure.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

const double HBONDFACTOR = 0.084 * 332;  // kcal/mol: partial charges 0.42 e and 0.20 e, f = 332
const double HBONDCUTOFF = -0.5;         // kcal/mol: below it, a hydrogen bond
const double HBONDFLOOR = -9.9;          // kcal/mol: nearer atoms count as this
const double MINIMALDISTANCE = 0.5;      // Å: closer pairs are clashes, given the floor
const double HBONDREACH = 5.5;   // Å, O to N: beyond 5.2 Å no geometry gets below the cutoff
const double CAREACH = 9.0;      // Å: no bond is looked for between farther Cα
const double PEPTIDEBOND = 2.5;  // Å, C to the next N: longer is a chain break
const int HELIXTURN = 4;         // α-helix: the C=O of i bonds to the N-H of i + 4
const int BULGELONG = 6;         // two ladders with gaps below 6 and 3 residues are one strand
const int BULGESHORT = 3;

struct vec {
  double x, y, z;
};

vec tovec(const backbonepoint& p) { return {p.x, p.y, p.z}; }
vec operator-(const vec& a, const vec& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
vec operator+(const vec& a, const vec& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
double distance(const vec& a, const vec& b) {
  const vec d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}
bool isfinite(const vec& a) {
  return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z);
}

// A residue's backbone as the assignment uses it.
struct site {
  vec n, ca, c, o, h;
  bool whole = false;  // N, Cα, C and O all there, at finite positions
  bool donor = false;  // has an N-H: an amide hydrogen read or placed, not proline
  int segment = -1;    // residues of one unbroken stretch share it
};

// The two strongest acceptors of a residue's N-H, as Kabsch and Sander keep them.
struct acceptors {
  int residue[2] = {-1, -1};
  double energy[2] = {0, 0};

  void offer(int j, double e) {
    if (e < energy[0]) {
      residue[1] = residue[0];
      energy[1] = energy[0];
      residue[0] = j;
      energy[0] = e;
    } else if (e < energy[1]) {
      residue[1] = j;
      energy[1] = e;
    }
  }
  bool holds(int j) const {
    return (residue[0] == j && energy[0] < HBONDCUTOFF) ||
           (residue[1] == j && energy[1] < HBONDCUTOFF);
  }
};

std::vector<site> placesites(const std::vector<backboneresidue>& residues) {
  std::vector<site> sites(residues.size());
  int segment = 0;
  for (size_t i = 0; i < residues.size(); i++) {
    const backboneresidue& r = residues[i];
    site& s = sites[i];
    s.n = tovec(r.n);
    s.ca = tovec(r.ca);
    s.c = tovec(r.c);
    s.o = tovec(r.o);
    s.whole = r.n.present && r.ca.present && r.c.present && r.o.present && isfinite(s.n) &&
              isfinite(s.ca) && isfinite(s.c) && isfinite(s.o);
    if (!s.whole) continue;
    const bool linked = i > 0 && sites[i - 1].whole && residues[i - 1].chainid == r.chainid &&
                        distance(sites[i - 1].c, s.n) < PEPTIDEBOND;
    if (!linked) segment++;
    s.segment = segment;
    if (r.name == "PRO") continue;
    if (r.h.present && isfinite(tovec(r.h))) {
      s.h = tovec(r.h);
      s.donor = true;
    } else if (linked) {
      // The N-H points the way the previous residue's O=C does, 1 Å long.
      const vec co = sites[i - 1].c - sites[i - 1].o;
      const double length = distance(sites[i - 1].c, sites[i - 1].o);
      if (length > 0) {
        s.h = s.n + vec{co.x / length, co.y / length, co.z / length};
        s.donor = true;
      }
    }
  }
  return sites;
}

double findhbondenergy(const site& donor, const site& acceptor) {
  const double on = distance(acceptor.o, donor.n), ch = distance(acceptor.c, donor.h);
  const double oh = distance(acceptor.o, donor.h), cn = distance(acceptor.c, donor.n);
  if (on < MINIMALDISTANCE || ch < MINIMALDISTANCE || oh < MINIMALDISTANCE || cn < MINIMALDISTANCE)
    return HBONDFLOOR;
  return std::max(HBONDFLOOR, HBONDFACTOR * (1 / on + 1 / ch - 1 / oh - 1 / cn));
}

// A cell of the grid the N atoms are sorted into, packed into one key.
int64_t findcellkey(long x, long y, long z) {
  const long LIMIT = 1 << 20;
  auto pack = [LIMIT](long v) {
    return static_cast<int64_t>(std::clamp(v, -LIMIT, LIMIT) + LIMIT);
  };
  return (pack(x) << 42) | (pack(y) << 21) | pack(z);
}

long findcell(double v) { return static_cast<long>(std::floor(v / HBONDREACH)); }

// Every residue's strongest acceptors, with only the N atoms near each O looked at.
std::vector<acceptors> findhbonds(const std::vector<site>& sites) {
  std::vector<std::pair<int64_t, int>> cells;
  for (size_t i = 0; i < sites.size(); i++)
    if (sites[i].donor)
      cells.push_back(
          {findcellkey(findcell(sites[i].n.x), findcell(sites[i].n.y), findcell(sites[i].n.z)),
           static_cast<int>(i)});
  std::sort(cells.begin(), cells.end());
  std::vector<acceptors> bonds(sites.size());
  for (size_t j = 0; j < sites.size(); j++) {
    const site& acceptor = sites[j];
    if (!acceptor.whole) continue;
    const long cx = findcell(acceptor.o.x), cy = findcell(acceptor.o.y),
               cz = findcell(acceptor.o.z);
    for (long dx = -1; dx <= 1; dx++)
      for (long dy = -1; dy <= 1; dy++)
        for (long dz = -1; dz <= 1; dz++) {
          const int64_t key = findcellkey(cx + dx, cy + dy, cz + dz);
          auto at = std::lower_bound(cells.begin(), cells.end(), std::make_pair(key, -1));
          for (; at != cells.end() && at->first == key; ++at) {
            const int i = at->second;
            // A residue's own N-H, and the next one's across the peptide bond, are no bonds.
            if (i == static_cast<int>(j) || i == static_cast<int>(j) + 1) continue;
            const site& donor = sites[i];
            if (distance(donor.n, acceptor.o) >= HBONDREACH ||
                distance(donor.ca, acceptor.ca) >= CAREACH)
              continue;
            bonds[i].offer(static_cast<int>(j), findhbondenergy(donor, acceptor));
          }
        }
  }
  return bonds;
}

class assignment {
 public:
  const std::vector<site>& sites;
  std::vector<acceptors> bonds;
  std::vector<char> codes;

  explicit assignment(const std::vector<site>& s)
      : sites(s), bonds(findhbonds(s)), codes(s.size(), STRUCTURE_LOOP) {}

  int size() const { return static_cast<int>(sites.size()); }
  // The N-H of donor bonds to the C=O of acceptor.
  bool hbond(int donor, int acceptor) const {
    return donor >= 0 && acceptor >= 0 && donor < size() && acceptor < size() &&
           bonds[donor].holds(acceptor);
  }
  // Residues first..last, in order, are one unbroken stretch.
  bool unbroken(int first, int last) const {
    return first >= 0 && last < size() && sites[first].segment >= 0 &&
           sites[first].segment == sites[last].segment;
  }
  bool isturn(int i, int n) const { return unbroken(i, i + n) && hbond(i + n, i); }

  void markhelices();
  void markstrands();
};

// Two 4-turns in a row, at i - 1 and i, make residues i to i + 3 a minimal helix.
void assignment::markhelices() {
  for (int i = 1; i + HELIXTURN < size(); i++)
    if (isturn(i - 1, HELIXTURN) && isturn(i, HELIXTURN))
      for (int k = i; k < i + HELIXTURN; k++) codes[k] = STRUCTURE_HELIX;
}

enum bridgekind { BRIDGE_NONE, BRIDGE_PARALLEL, BRIDGE_ANTIPARALLEL };

// Residues i < j side by side in a sheet: H-bonds i-1 → j → i+1 or j-1 → i → j+1 (parallel);
// i ↔ j, or i-1 → j+1 and j-1 → i+1 (antiparallel), a → b meaning the C=O of a bonds to the
// N-H of b.
bridgekind findbridge(const assignment& a, int i, int j) {
  if (!a.unbroken(i - 1, i + 1) || !a.unbroken(j - 1, j + 1)) return BRIDGE_NONE;
  if ((a.hbond(j, i - 1) && a.hbond(i + 1, j)) || (a.hbond(i, j - 1) && a.hbond(j + 1, i)))
    return BRIDGE_PARALLEL;
  if ((a.hbond(j, i) && a.hbond(i, j)) || (a.hbond(j + 1, i - 1) && a.hbond(i + 1, j - 1)))
    return BRIDGE_ANTIPARALLEL;
  return BRIDGE_NONE;
}

struct ladder {
  bridgekind kind;
  int ilow, ihigh;  // the first strand, i ascending
  int jlow, jhigh;  // the partner strand
  int nbbridges;
};

// Pairs that could be bridges: each lies within one residue of both ends of an H-bond.
std::vector<std::pair<int, int>> findbridgecandidates(const assignment& a) {
  std::vector<std::pair<int, int>> pairs;
  for (int donor = 0; donor < a.size(); donor++)
    for (int k = 0; k < 2; k++) {
      const int acceptor = a.bonds[donor].residue[k];
      if (acceptor < 0 || a.bonds[donor].energy[k] >= HBONDCUTOFF) continue;
      for (int di = -1; di <= 1; di++)
        for (int dj = -1; dj <= 1; dj++) {
          const int p = donor + di, q = acceptor + dj;
          if (std::abs(p - q) >= 3) pairs.push_back({std::min(p, q), std::max(p, q)});
        }
    }
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  return pairs;
}

// Bridges in order of i then j; each extends a ladder of its kind that it continues.
std::vector<ladder> buildladders(const assignment& a) {
  std::vector<ladder> ladders;
  for (const auto& [i, j] : findbridgecandidates(a)) {
    const bridgekind kind = findbridge(a, i, j);
    if (kind == BRIDGE_NONE) continue;
    bool extended = false;
    for (auto l = ladders.rbegin(); l != ladders.rend(); ++l) {
      if (l->kind != kind || l->ihigh != i - 1 || !a.unbroken(l->ihigh, i)) continue;
      if (kind == BRIDGE_PARALLEL && l->jhigh == j - 1 && a.unbroken(l->jhigh, j)) {
        l->ihigh = i;
        l->jhigh = j;
      } else if (kind == BRIDGE_ANTIPARALLEL && l->jlow == j + 1 && a.unbroken(j, l->jlow)) {
        l->ihigh = i;
        l->jlow = j;
      } else {
        continue;
      }
      l->nbbridges++;
      extended = true;
      break;
    }
    if (!extended) ladders.push_back({kind, i, i, j, j, 1});
  }
  return ladders;
}

void markrange(std::vector<char>& codes, int first, int last) {
  for (int k = first; k <= last; k++) codes[k] = STRUCTURE_STRAND;
}

// Two ladders of one kind, the second a little past the first on both strands (a β-bulge).
bool arebulgelinked(const assignment& a, const ladder& first, const ladder& second) {
  if (first.kind != second.kind) return false;
  const int gapi = second.ilow - first.ihigh;
  const int gapj =
      first.kind == BRIDGE_PARALLEL ? second.jlow - first.jhigh : first.jlow - second.jhigh;
  if (gapi < 1 || gapi >= BULGELONG || gapj < 0 || gapj >= BULGELONG) return false;
  if (!a.unbroken(first.ihigh, second.ilow)) return false;
  if (!a.unbroken(std::min(first.jlow, second.jlow), std::max(first.jhigh, second.jhigh)))
    return false;
  return (gapi < BULGESHORT || gapj < BULGESHORT);
}

// Ladders of two bridges or more, and ladders joined by a bulge with the residues between, are
// strands on both sides; a lone bridge stays a loop here.
void assignment::markstrands() {
  const std::vector<ladder> ladders = buildladders(*this);
  std::vector<bool> linked(ladders.size(), false);
  for (size_t p = 0; p < ladders.size(); p++)
    for (size_t q = p + 1; q < ladders.size() && ladders[q].ilow - ladders[p].ihigh < BULGELONG;
         q++) {
      if (!arebulgelinked(*this, ladders[p], ladders[q])) continue;
      linked[p] = linked[q] = true;
      markrange(codes, ladders[p].ilow, ladders[q].ihigh);
      markrange(codes, std::min(ladders[p].jlow, ladders[q].jlow),
                std::max(ladders[p].jhigh, ladders[q].jhigh));
    }
  for (size_t p = 0; p < ladders.size(); p++)
    if (ladders[p].nbbridges >= 2 || linked[p]) {
      markrange(codes, ladders[p].ilow, ladders[p].ihigh);
      markrange(codes, ladders[p].jlow, ladders[p].jhigh);
    }
}

}  // namespace

std::vector<char> assignsecondarystructure(const std::vector<backboneresidue>& residues) {
  const std::vector<site> sites = placesites(residues);
  assignment a(sites);
  a.markstrands();
  a.markhelices();  // a helix wins over a strand, as in Kabsch and Sander's order
  return a.codes;
}
