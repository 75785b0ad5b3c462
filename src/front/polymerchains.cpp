// Residues grouped from the facts, traced by their Cα or P, and linked by distance into chains.
#include "front/polymerchains.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Cuts the record's atoms into runs of one residue, reduces a run to a trace atom and a guide
// atom, and strings neighbouring runs into chains. One chain grows at a time: a residue without a
// trace atom, a change of kind or chain, or too wide a gap closes it, and closechain drops it if
// it holds a single residue. Atom names are looked up once as label indices, so the pass over the
// atoms compares integers.
const int CARBON = 6;
const int PHOSPHORUS = 15;

// The label index of a name, -1 when no atom of the record has it.
int findlabel(const scenerecord& record, const std::string& name) {
  const auto found = std::find(record.labels.begin(), record.labels.end(), name);
  return found == record.labels.end() ? -1 : static_cast<int>(found - record.labels.begin());
}

// Label indices of the four names sought, -1 for a name the record lacks.
struct tracenames {
  int alpha, oxygen, phosphorus, sugar;
};

bool sameresidue(const atomfacts& a, const atomfacts& b) {
  return a.chain == b.chain && a.residue == b.residue && a.residuenumber == b.residuenumber;
}

double distance(const atomfacts& a, const atomfacts& b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                   (a.z - b.z) * (a.z - b.z));
}

// The residue of atoms [first, end) as a chain member, or trace -1 when it has no trace atom.
polymerresidue traceresidue(const scenerecord& record, const tracenames& names, int first, int end,
                            bool& nucleic) {
  polymerresidue residue = {-1, -1, first, end, 'L'};
  int alpha = -1, phosphorus = -1, oxygen = -1, sugar = -1;
  for (int i = first; i < end; i++) {
    const int name = record.facts[i].name;
    const int element = record.atoms[i].colorcode;
    // A nameless atom has -1, the same value as a sought name the record lacks; without this skip
    // the two would match.
    if (name < 0) continue;
    // The first match wins, so an atom listed twice under one name in a residue does not move the
    // trace.
    if (name == names.alpha && element == CARBON && alpha < 0) alpha = i;
    if (name == names.phosphorus && element == PHOSPHORUS && phosphorus < 0) phosphorus = i;
    if (name == names.oxygen && oxygen < 0) oxygen = i;
    if (name == names.sugar && sugar < 0) sugar = i;
  }
  // Also true when neither trace atom was found, so the caller has to test trace before it relies
  // on this.
  nucleic = alpha < 0;
  residue.trace = alpha >= 0 ? alpha : phosphorus;
  residue.guide = alpha >= 0 ? oxygen : sugar;
  if (residue.trace >= 0) residue.structure = record.facts[residue.trace].structure;
  return residue;
}

// Appends the chain being grown when it has two residues or more, and starts a new one.
void closechain(polymerchain& growing, std::vector<polymerchain>& chains) {
  if (growing.residues.size() >= 2) chains.push_back(growing);
  growing = polymerchain();
}

}  // namespace

std::vector<polymerchain> findpolymerchains(const scenerecord& record) {
  std::vector<polymerchain> chains;
  const tracenames names = {findlabel(record, "CA"), findlabel(record, "O"), findlabel(record, "P"),
                            findlabel(record, "C4'")};
  if (names.alpha < 0 && names.phosphorus < 0) return chains;
  // Facts and atoms are read with one index, so lists of unequal length give no chains.
  if (record.facts.size() != record.atoms.size()) return chains;
  const int nbatoms = static_cast<int>(record.facts.size());
  polymerchain growing;
  for (int first = 0; first < nbatoms;) {
    int end = first + 1;
    while (end < nbatoms && sameresidue(record.facts[end], record.facts[first])) end++;
    bool nucleic = false;
    const polymerresidue residue = traceresidue(record, names, first, end, nucleic);
    first = end;
    if (residue.trace < 0) {
      // A water or ligand listed between two residues therefore parts them, however close they
      // are.
      closechain(growing, chains);
      continue;
    }
    if (!growing.residues.empty()) {
      const atomfacts& last = record.facts[growing.residues.back().trace];
      const atomfacts& here = record.facts[residue.trace];
      const double reach = nucleic ? PHOSPHATELINK : ALPHALINK;
      // Written as a negated <= so that a NaN distance also breaks the chain. Two alpha carbons
      // 3.8 apart stay linked under the 4.2 limit; 5.0 apart, they start a new chain.
      if (nucleic != growing.nucleic || here.chain != last.chain ||
          !(distance(last, here) <= reach))
        closechain(growing, chains);
    }
    growing.nucleic = nucleic;
    growing.residues.push_back(residue);
  }
  // The loop closes a chain only on meeting a break, so the last one is still open here.
  closechain(growing, chains);
  return chains;
}

int longestchain(const std::vector<polymerchain>& chains) {
  size_t longest = 0;
  for (const polymerchain& chain : chains) longest = std::max(longest, chain.residues.size());
  return static_cast<int>(longest);
}
