// The PDB rules for atom names, with the shifted names many programs write told apart.
#include "chemistry/pdbnames.h"

#include <algorithm>
#include <cctype>
#include <gemmi/elem.hpp>
#include <gemmi/resinfo.hpp>

namespace {

// The elements a standard residue holds, and the first letters a shifted organic name starts
// with: "CD" there is a carbon, "HG1" a hydrogen, never cadmium or mercury.
const std::string ORGANICLETTERS = "HDCNOSP";

const char* const Virtualprefixes[] = {"EP", "LP", "MW"};

const char* const Waternames[] = {"HOH",  "WAT",  "DOD",  "H2O", "D2O", "HOD", "SOL", "TIP",
                                  "TIP3", "TIP4", "TIP5", "T3P", "T4P", "T5P", "SPC"};

std::string symbolof(gemmi::El element) {
  return element == gemmi::El::X ? "X" : gemmi::element_uppercase_name(element);
}

std::string oneletter(char letter) {
  const char symbol[3] = {' ', letter, '\0'};
  return symbolof(gemmi::find_element(symbol));
}

std::string twoletters(char first, char second) {
  const char symbol[3] = {first, second, '\0'};
  return symbolof(gemmi::find_element(symbol));
}

bool isorganic(char letter) { return ORGANICLETTERS.find(letter) != std::string::npos; }

// A name starting in column 13 with two letters: an element of two letters by the rules, unless
// the residue shows its names are shifted left by one column.
std::string findfromtwoletters(const std::string& name, const nameresidue& residue) {
  char first = name[0], second = name[1];
  bool fourletters = name[3] != ' ';
  // Hg, He, Hf, Ho and Hs never have four-letter names: H.. is a hydrogen.
  if (first == 'H' && fourletters) return "H";
  if (residue.polymer) return isorganic(first) ? oneletter(first) : "X";
  if (residue.ion) return twoletters(first, second);
  if (residue.justified && !fourletters) return twoletters(first, second);
  if (isorganic(first)) return oneletter(first);
  std::string two = twoletters(first, second);
  return two != "X" ? two : oneletter(first);
}

// "Pt", " Fe ", "Cl1": a capital and a small letter spell a two-letter element the way it is
// written, in column 13 or 14; "X" when the name is not written so. Upper-case names carry no
// such sign and follow the column rules.
std::string findfrommixedcase(const std::string& name) {
  const size_t first = name[0] == ' ' ? 1 : 0;
  const auto letter = [&name](size_t i) { return static_cast<unsigned char>(name[i]); };
  if (!std::isupper(letter(first)) || !std::islower(letter(first + 1))) return "X";
  return twoletters(name[first], char(std::toupper(letter(first + 1))));
}

}  // namespace

std::string findelementofname(const std::string& field, const nameresidue& residue) {
  std::string name = (field + "    ").substr(0, 4);
  // Before the residue's rules: converters name whatever they do not know UNK, an amino acid.
  std::string mixed = findfrommixedcase(name);
  if (mixed != "X") return mixed;
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return std::toupper(c); });
  char first = name[0], second = name[1];
  // " CA " and the old hydrogen names "1HG1": a one-letter element in column 14.
  if (first == ' ' || std::isdigit(static_cast<unsigned char>(first))) return oneletter(second);
  // "C1'", "O3*", "N1": a one-letter element followed by its label.
  if (!std::isalpha(static_cast<unsigned char>(second))) return oneletter(first);
  return findfromtwoletters(name, residue);
}

bool iswaterresidue(const std::string& residuename) {
  return std::find(std::begin(Waternames), std::end(Waternames), residuename) !=
         std::end(Waternames);
}

bool isstandardresidue(const std::string& residuename) {
  if (iswaterresidue(residuename)) return true;
  // gemmi's table shifts the name's chars as signed: bytes past ASCII are no residue of it.
  auto isascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
  if (!std::all_of(residuename.begin(), residuename.end(), isascii)) return false;
  gemmi::ResidueInfo info = gemmi::find_tabulated_residue(residuename);
  return info.is_standard() && (info.is_amino_acid() || info.is_nucleic_acid());
}

bool isvirtualsite(const std::string& atomname) {
  return std::any_of(std::begin(Virtualprefixes), std::end(Virtualprefixes),
                     [&atomname](const char* prefix) { return atomname.rfind(prefix, 0) == 0; });
}
