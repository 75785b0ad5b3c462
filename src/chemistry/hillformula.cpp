// Hill-order formula over the atoms read, whichever toolkit read them.
#include "chemistry/hillformula.h"

#include <map>

namespace {

void appendcount(std::string& formula, const std::string& symbol, int nb) {
  formula += symbol;
  if (nb > 1) formula += std::to_string(nb);
}

// Written once whatever its size: a protein's thousands of charged atoms make one number.
void appendcharge(std::string& formula, long charge) {
  if (charge == 0) return;
  const char sign = charge > 0 ? '+' : '-';
  const long size = charge > 0 ? charge : -charge;
  if (size > 1) formula += " " + std::to_string(size);
  formula += sign;
}

}  // namespace

std::string makehillformula(const std::vector<chemicalatom>& atoms, int charge) {
  std::map<std::string, int> nbbysymbol;  // sorted: the alphabetical part comes for free
  for (const chemicalatom& atom : atoms) nbbysymbol[atom.symbol]++;
  std::string formula;
  bool carbon = nbbysymbol.count("C") > 0;
  if (carbon) {
    appendcount(formula, "C", nbbysymbol["C"]);
    if (nbbysymbol.count("H")) appendcount(formula, "H", nbbysymbol["H"]);
  }
  for (const auto& [symbol, nb] : nbbysymbol)
    if (!carbon || (symbol != "C" && symbol != "H")) appendcount(formula, symbol, nb);
  appendcharge(formula, charge);
  return formula;
}
