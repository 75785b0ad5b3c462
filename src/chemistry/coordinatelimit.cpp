// One look at every coordinate; the first atom out of bounds names the fault.
#include "chemistry/coordinatelimit.h"

#include <cmath>

namespace {

bool isfinite3(const chemicalatom& atom) {
  return std::isfinite(atom.x) && std::isfinite(atom.y) && std::isfinite(atom.z);
}

// The bound itself passes: 1000000 is within, 1000000.5 is not. NaN fails these comparisons, so it
// is out as well.
bool iswithin(const chemicalatom& atom) {
  return std::fabs(atom.x) <= COORDINATELIMIT && std::fabs(atom.y) <= COORDINATELIMIT &&
         std::fabs(atom.z) <= COORDINATELIMIT;
}

}  // namespace

std::string checkcoordinates(const chemicalmolecule& molecule) {
  for (size_t i = 0; i < molecule.atoms.size(); i++) {
    const chemicalatom& atom = molecule.atoms[i];
    if (isfinite3(atom) && iswithin(atom)) continue;
    // A serial of 0 counts as none given: the atom at index 4 is then reported as atom 5.
    const int serial = atom.serial != 0 ? atom.serial : static_cast<int>(i) + 1;
    return "atom " + std::to_string(serial) + ": coordinates " +
           (isfinite3(atom) ? "beyond " + std::to_string(std::lround(COORDINATELIMIT)) + " \u00C5"
                            : std::string("not finite"));
  }
  // A molecule without atoms gets here too, and so passes.
  return "";
}
