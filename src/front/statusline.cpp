// Status text from the record's facts; lengths count characters, as the font draws them.
#include "front/statusline.h"

#include <cstdio>

#include "app/measurement.h"
#include "chemistry/elementdata.h"
#include "chemistry/printabletext.h"
#include "front/utf8text.h"

namespace {

// Joins the parts of the status line with a separator and fits the result into a width counted in
// characters. The tail, from formula to look, is made first, because its length decides how much
// of the record's name can stand before it. Atoms are numbered from 1, and the helpers index the
// facts without checking, so formatstatus first makes sure that the atom exists and that there is
// one fact for each atom. The last atom is described, while a measure takes the whole list.
const char* const SEPARATOR = " | ";
const char* const ELLIPSIS = "...";

// A serial of 0 counts as none given, and the atom's place in the record is printed instead: atom
// 3 with serial 0 reads as 3.
int serialof(const scenerecord& record, int atom) {
  const int serial = record.facts[atom - 1].serial;
  return serial != 0 ? serial : atom;
}

std::string lowercase(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

std::string describeatom(const scenerecord& record, int atom) {
  const atomfacts& facts = record.facts[atom - 1];
  const elementinfo element = findelement(record.atoms[atom - 1].colorcode);
  std::string text = "atom " + std::to_string(serialof(record, atom)) + ": " + element.symbol +
                     " " + lowercase(element.name);
  // A negative index means the file gave no residue or chain, and that part is left out.
  if (facts.residue >= 0)
    text += ", " + record.labels[facts.residue] + " " + std::to_string(facts.residuenumber);
  if (facts.chain >= 0) text += ", chain " + record.labels[facts.chain];
  return text;
}

// Measures use the coordinates kept in the facts, not the scene's whole-number positions.
measurepoint pointof(const scenerecord& record, int atom) {
  const atomfacts& facts = record.facts[atom - 1];
  return {facts.x, facts.y, facts.z};
}

std::string formatdegrees(double degrees) {
  char number[32];
  std::snprintf(number, sizeof number, "%.1f", degrees);
  // A dihedral of -179.96 prints as -180.0, the same torsion as 180.0, which is the one shown.
  if (std::string(number) == "-180.0") return "180.0";
  return number;
}

std::string joinserials(const scenerecord& record, const std::vector<int>& atoms) {
  std::string text;
  // The order of highlighting is kept, so that an angle's middle atom stands in the middle: 4-7-9
  // is measured at 7.
  for (const int atom : atoms)
    text += (text.empty() ? "" : "-") + std::to_string(serialof(record, atom));
  return text;
}

std::string describedistance(const scenerecord& record, int atom, int previous) {
  char number[32];
  std::snprintf(number, sizeof number, "%.2f",
                measuredistance(pointof(record, atom), pointof(record, previous)));
  return std::string(number) + " \u00C5 from atom " + std::to_string(serialof(record, previous));
}

// What the atoms measure, after the one highlighted now: a distance, an angle or a dihedral.
std::string describemeasure(const scenerecord& record, const std::vector<int>& atoms) {
  const size_t n = atoms.size();
  if (n == 2) return describedistance(record, atoms[1], atoms[0]);
  if (n == 3)
    return "angle " + joinserials(record, atoms) + ": " +
           formatdegrees(measureangle(pointof(record, atoms[0]), pointof(record, atoms[1]),
                                      pointof(record, atoms[2]))) +
           "\u00B0";
  // Two and three atoms are dealt with above, so four are expected here.
  return "dihedral " + joinserials(record, atoms) + ": " +
         formatdegrees(measuredihedral(pointof(record, atoms[0]), pointof(record, atoms[1]),
                                       pointof(record, atoms[2]), pointof(record, atoms[3]))) +
         "\u00B0";
}

// Each atom is checked, not just the last, because a measure reads the facts of them all. A single
// atom gives no measure.
bool measurable(const std::vector<int>& atoms, int nbatoms) {
  for (const int atom : atoms)
    if (atom <= 0 || atom > nbatoms) return false;
  return atoms.size() >= 2 && atoms.size() <= static_cast<size_t>(MEASUREDATOMS);
}

std::string describecount(int nbatoms, int nbshown) {
  std::string all = std::to_string(nbatoms) + (nbatoms == 1 ? " atom" : " atoms");
  // The plural follows the total and not the shown part, as in "1 of 12 atoms shown".
  if (nbshown < 0 || nbshown == nbatoms) return all;
  return std::to_string(nbshown) + " of " + all + " shown";
}

}  // namespace

std::string formatstatus(const scenerecord& record, const std::vector<int>& atoms,
                         const statusview& view, int width) {
  const int nbatoms = static_cast<int>(record.atoms.size());
  // Without a highlight this is 0, which fails the range test below, so neither atom nor measure
  // is added.
  const int atom = atoms.empty() ? 0 : atoms.back();
  const bool known = atom > 0 && atom <= nbatoms && record.facts.size() == record.atoms.size();
  std::string rest;
  if (!record.formula.empty()) rest += SEPARATOR + record.formula;
  rest += SEPARATOR + describecount(nbatoms, view.nbshown);
  if (known) {
    rest += SEPARATOR + describeatom(record, atom);
    if (measurable(atoms, nbatoms)) rest += SEPARATOR + describemeasure(record, atoms);
  }
  // Last, so that a line too long for the frame loses the look before the measure.
  if (view.style != nullptr) rest += SEPARATOR + std::string(view.style) + ", " + view.colours;
  // Residue and chain names come from the file as they are.
  rest = makeprintable(rest);
  // Both texts are made printable before they are counted, so the lengths are those of what is
  // drawn. Room can be negative when the tail alone is too long.
  const int room = width - countcharacters(rest);
  std::string title = makeprintable(record.name);
  if (countcharacters(title) > room) {
    // With a width of 80 and a tail of 60, a name of 30 characters keeps 17 and gains the three
    // dots. With room for three or fewer, a name that does not fit goes altogether, dots included.
    const int kept = room - countcharacters(ELLIPSIS);
    title = kept > 0 ? cutcharacters(title, kept) + ELLIPSIS : "";
  }
  return cutcharacters(title + rest, width);
}
