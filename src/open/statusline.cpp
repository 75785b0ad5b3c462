// Status text from the record's facts; lengths count characters, as the font draws them.
#include "open/statusline.h"

#include <cmath>
#include <cstdio>

#include "chemistry/elementdata.h"
#include "chemistry/printabletext.h"

namespace {

// Builds the status text for one scene and tracks the two atoms whose distance it gives.
// formatstatus puts together everything after the title first, makes it printable, and then gives
// the title the room that is left. Atom numbers are 1-based with 0 for none, so the record's
// tables are read at atom - 1.
const char* const SEPARATOR = " | ";
const char* const ELLIPSIS = "...";

// Characters of UTF-8 text: the bytes that start one.
int countcharacters(const std::string& text) {
  int n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) n++;
  return n;
}

// The first n characters.
std::string cutcharacters(const std::string& text, int n) {
  size_t end = 0;
  for (int seen = 0; end < text.size(); end++) {
    // Stops at the first byte of the character after the nth, so no character is split: "Åb" cut
    // to 1 ends at byte 2, after both bytes of Å.
    if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && seen++ == n) break;
  }
  return text.substr(0, end);
}

// An atom with serial 0 goes by its place in the record.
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
  if (facts.residue >= 0)
    text += ", " + record.labels[facts.residue] + " " + std::to_string(facts.residuenumber);
  if (facts.chain >= 0) text += ", chain " + record.labels[facts.chain];
  return text;
}

std::string describedistance(const scenerecord& record, int atom, int previous) {
  const atomfacts& a = record.facts[atom - 1];
  const atomfacts& b = record.facts[previous - 1];
  const double d =
      std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
  char number[32];
  std::snprintf(number, sizeof number, "%.2f", d);
  return std::string(number) + " \u00C5 from atom " + std::to_string(serialof(record, previous));
}

std::string describecount(int nbatoms, int nbshown) {
  std::string all = std::to_string(nbatoms) + (nbatoms == 1 ? " atom" : " atoms");
  if (nbshown < 0 || nbshown == nbatoms) return all;
  return std::to_string(nbshown) + " of " + all + " shown";
}

}  // namespace

// Repeated calls with the same atom change nothing: going from 5 to 9 gives previous 5 until the
// highlight moves again. After a highlight is taken off, the next atom starts without an earlier
// one.
void highlighttrack::follow(int shownscene, int selectedatom) {
  if (shownscene != scene || selectedatom == 0) {
    scene = shownscene;
    previous = 0;
  } else if (selectedatom != current) {
    previous = current;
  }
  current = selectedatom;
}

std::string formatstatus(const scenerecord& record, int atom, int previous,
                         const statusview& view) {
  const int nbatoms = static_cast<int>(record.atoms.size());
  // The facts must match the atoms one for one before they are indexed; otherwise the line leaves
  // out the atom.
  const bool known = atom > 0 && atom <= nbatoms && record.facts.size() == record.atoms.size();
  std::string rest;
  if (!record.formula.empty()) rest += SEPARATOR + record.formula;
  rest += SEPARATOR + describecount(nbatoms, view.nbshown);
  if (view.style != nullptr) rest += SEPARATOR + std::string(view.style) + ", " + view.colours;
  if (known) {
    rest += SEPARATOR + describeatom(record, atom);
    if (previous > 0 && previous <= nbatoms && previous != atom)
      rest += SEPARATOR + describedistance(record, atom, previous);
  }
  // Residue and chain names come from the file as they are.
  rest = makeprintable(rest);
  const int room = STATUSCHARACTERS - countcharacters(rest);
  std::string title = makeprintable(record.name);
  if (countcharacters(title) > room) {
    // With room for 40 characters a longer title keeps 37 and the dots; with room for 3 or fewer,
    // even a negative room, it is dropped whole.
    const int kept = room - countcharacters(ELLIPSIS);
    title = kept > 0 ? cutcharacters(title, kept) + ELLIPSIS : "";
  }
  // Still needed when the rest alone is longer than the line.
  return cutcharacters(title + rest, STATUSCHARACTERS);
}
