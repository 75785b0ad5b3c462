// Residues are runs of atoms sharing chain, number and name; their backbone atoms go by name.
#include "chemistry/backbonestructure.h"

#include <vector>

#include "chemistry/secondarystructure.h"

namespace {

bool sameresidue(const chemicalatom& a, const chemicalatom& b) {
  return a.chainid == b.chainid && a.residuenumber == b.residuenumber &&
         a.residuename == b.residuename;
}

void takepoint(const chemicalatom& atom, backbonepoint& point) {
  if (point.present) return;  // the first of a name counts
  point = {atom.x, atom.y, atom.z, true};
}

// The backbone atom an atom name stands for, or none.
backbonepoint* findslot(const std::string& name, backboneresidue& residue) {
  if (name == "N") return &residue.n;
  if (name == "CA") return &residue.ca;
  if (name == "C") return &residue.c;
  if (name == "O") return &residue.o;
  if (name == "H" || name == "HN") return &residue.h;
  return nullptr;
}

}  // namespace

void completestructure(chemicalmolecule& molecule) {
  for (const chemicalatom& atom : molecule.atoms)
    if (atom.structure != 0) return;
  std::vector<backboneresidue> residues;
  std::vector<size_t> starts;  // each residue's first atom
  for (size_t i = 0; i < molecule.atoms.size(); i++) {
    const chemicalatom& atom = molecule.atoms[i];
    if (i == 0 || !sameresidue(atom, molecule.atoms[i - 1])) {
      residues.emplace_back();
      residues.back().chainid = atom.chainid;
      residues.back().number = atom.residuenumber;
      residues.back().name = atom.residuename;
      starts.push_back(i);
    }
    if (backbonepoint* slot = findslot(atom.name, residues.back())) takepoint(atom, *slot);
  }
  // Residues without a whole backbone (ligands, waters, nucleotides) come back as loop.
  const std::vector<char> marks = assignsecondarystructure(residues);
  starts.push_back(molecule.atoms.size());
  for (size_t r = 0; r < residues.size(); r++) {
    const char mark = marks[r] == STRUCTURE_HELIX || marks[r] == STRUCTURE_STRAND ? marks[r] : 'L';
    for (size_t i = starts[r]; i < starts[r + 1]; i++) molecule.atoms[i].structure = mark;
  }
}
