// The positions a molecule may have: finite, and within a bound no real structure comes near.
#ifndef MOLSPIN_CHEMISTRY_COORDINATELIMIT_H
#define MOLSPIN_CHEMISTRY_COORDINATELIMIT_H

#include <string>

#include "chemistry/chemicalmolecule.h"

// Ångström either way from the origin. The largest structures span a few thousand; past this
// bound a position is damage, and the scene's integer units (268 a ångström) would overflow.
constexpr double COORDINATELIMIT = 1e6;

// Why the molecule cannot be shown, "atom SERIAL: coordinates not finite" or "atom SERIAL:
// coordinates beyond 1000000 Å"; empty when every atom lies within the bound.
std::string checkcoordinates(const chemicalmolecule& molecule);

#endif
