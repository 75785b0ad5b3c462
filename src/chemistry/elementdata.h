// Element facts for drawing: symbol, name, covalent radius and the usual colour of an atom.
#ifndef MOLSPIN_CHEMISTRY_ELEMENTDATA_H
#define MOLSPIN_CHEMISTRY_ELEMENTDATA_H

#include <string>

constexpr int NBELEMENTS = 118;

struct elementinfo {
  int atomicnumber;
  std::string symbol;
  std::string name;
  double covalentradius;    // ångström
  double red, green, blue;  // 0..1
};

// The element's facts; for 0 or a number past NBELEMENTS, a dummy "X" drawn magenta with a
// carbon's radius, so an unknown atom still shows and still bonds.
elementinfo findelement(int atomicnumber);

#endif
