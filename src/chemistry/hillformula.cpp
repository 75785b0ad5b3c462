// Hill-order formula over explicit atoms, for structures the toolkit did not read.
#include "chemistry/hillformula.h"

#include <cstdlib>
#include <map>

namespace {

void appendcount(std::string& formula, const std::string& symbol, int nb) {
  formula += symbol;
  if (nb > 1) formula += std::to_string(nb);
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
  formula.append(std::abs(charge), charge > 0 ? '+' : '-');
  return formula;
}
