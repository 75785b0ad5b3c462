// The printed lines; in the --info line aromatic bonds count as the single and double drawn.
#include "chemistry/infoline.h"

#include "chemistry/moleculereader.h"
#include "chemistry/printabletext.h"

std::string formatinfoline(const std::string& file, int k, const chemicalmolecule& molecule) {
  std::string name = molecule.title.empty() ? findbasename(file) : molecule.title;
  return makeprintable(file + ":" + std::to_string(k) + ": " + name + "; " + molecule.formula +
                       "; " + std::to_string(molecule.atoms.size()) + " atoms; " +
                       std::to_string(molecule.bonds.size()) + " bonds (" +
                       std::to_string(countbonds(molecule, 1)) + " single, " +
                       std::to_string(countbonds(molecule, 2)) + " double, " +
                       std::to_string(countbonds(molecule, 3)) + " triple)");
}
