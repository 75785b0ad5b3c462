// Texts from the record's facts; residues are runs of atoms with the same residue and number.
#include "front/labeltexts.h"

#include "chemistry/elementdata.h"

namespace {

std::string symbolof(const scenerecord& record, int i) {
  return findelement(record.atoms[i].colorcode).symbol;
}

// The file's own name for the atom ("CA"), "" where it gives none.
std::string filenameof(const scenerecord& record, int i) {
  const int name = record.facts[i].name;
  return name >= 0 ? record.labels[name] : "";
}

std::string nameof(const scenerecord& record, int i) {
  std::string name = filenameof(record, i);
  if (!name.empty()) return name;
  // A serial of 0 counts as none, and the atom's place counted from 1 stands in: a carbon at index
  // 11 without a serial becomes "C12".
  const int serial = record.facts[i].serial;
  return symbolof(record, i) + std::to_string(serial != 0 ? serial : i + 1);
}

bool hasresidues(const scenerecord& record) {
  for (const atomfacts& facts : record.facts)
    if (facts.residue >= 0) return true;
  return false;
}

// The chain is compared too, because numbers can repeat between chains: residue 12 ending one
// chain and a residue 12 of the same name starting the next stay apart.
bool sameresidue(const atomfacts& a, const atomfacts& b) {
  return a.residue == b.residue && a.residuenumber == b.residuenumber && a.chain == b.chain;
}

// Each residue's Cα: the atom named CA, or where the file names no atoms, the residue's first
// carbon (a PDB residue lists N, then CA).
void labelresidues(const scenerecord& record, std::vector<std::string>& texts) {
  const int n = static_cast<int>(record.facts.size());
  // Each run starts where the last one ended and holds at least one atom, so the loop always moves
  // on. Only neighbours are joined: atoms of the same residue found again after others form a new
  // run with a label of its own.
  for (int first = 0, end = 0; first < n; first = end) {
    for (end = first + 1; end < n && sameresidue(record.facts[end], record.facts[first]);) end++;
    const atomfacts& facts = record.facts[first];
    if (facts.residue < 0) continue;
    int alpha = -1;
    for (int i = first; i < end && alpha < 0; i++)
      if (filenameof(record, i) == "CA") alpha = i;
    // This search does nothing when the first one found a CA, since both stop as soon as alpha is
    // set.
    for (int i = first; i < end && alpha < 0; i++)
      if (record.atoms[i].colorcode == 6) alpha = i;
    // A residue with neither a CA nor a carbon, such as a water, keeps its empty text.
    if (alpha >= 0)
      texts[alpha] = record.labels[facts.residue] + " " + std::to_string(facts.residuenumber);
  }
}

}  // namespace

labelmode nextlabelmode(labelmode mode, const scenerecord& record) {
  switch (mode) {
    case LABELNONE: return LABELELEMENTS;
    case LABELELEMENTS: return LABELNAMES;
    // Without residues the residue step would show no label at all, so the cycle goes straight
    // back to none.
    case LABELNAMES: return hasresidues(record) ? LABELRESIDUES : LABELNONE;
    case LABELRESIDUES: return LABELNONE;
  }
  return LABELNONE;
}

std::vector<std::string> formatlabels(const scenerecord& record, labelmode mode) {
  const int n = static_cast<int>(record.atoms.size());
  std::vector<std::string> texts(static_cast<size_t>(n));
  // The texts below read facts by atom index, so a record without exactly one fact per atom gets
  // empty labels. The list still has one entry per atom, which callers can index.
  if (record.facts.size() != record.atoms.size()) return texts;
  if (mode == LABELRESIDUES) {
    labelresidues(record, texts);
    return texts;
  }
  // In LABELNONE the loop never runs and all texts stay empty.
  for (int i = 0; i < n && mode != LABELNONE; i++)
    texts[i] = mode == LABELELEMENTS ? symbolof(record, i) : nameof(record, i);
  return texts;
}

// An index outside the record, negative ones included, gives an empty text. Every mode but
// LABELELEMENTS takes the name, so a highlighted atom is named even while the labels are off.
std::string formathighlightlabel(const scenerecord& record, int index, labelmode mode) {
  if (index < 0 || index >= static_cast<int>(record.atoms.size()) ||
      record.facts.size() != record.atoms.size())
    return "";
  return mode == LABELELEMENTS ? symbolof(record, index) : nameof(record, index);
}
