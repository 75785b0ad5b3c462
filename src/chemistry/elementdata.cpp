// Element facts taken from the toolkit's table, so the rest of the program never includes it.
#include "chemistry/elementdata.h"

#include <openbabel/elements.h>

namespace {

const double UNKNOWNRADIUS = 0.76;

}  // namespace

elementinfo findelement(int atomicnumber) {
  if (atomicnumber < 1 || atomicnumber > NBELEMENTS)
    return {0, "X", "unknown", UNKNOWNRADIUS, 1.0, 0.0, 1.0};
  unsigned int z = atomicnumber;
  elementinfo info{atomicnumber,
                   OpenBabel::OBElements::GetSymbol(z),
                   OpenBabel::OBElements::GetName(z),
                   OpenBabel::OBElements::GetCovalentRad(z),
                   0,
                   0,
                   0};
  OpenBabel::OBElements::GetRGB(z, &info.red, &info.green, &info.blue);
  return info;
}
