// Rows for other elements are made once and added to the table the renderer and Tab read.
#include "front/sceneelements.h"

#include <cmath>

#include "chemistry/elementdata.h"

namespace {

// Finds an element's row in the shared table, and only on a miss computes one from the element
// data and adds it for later calls. Sizes grow in proportion to the radius: one and a half times
// carbon's turns 118 into 177.
int scaled(int carbonsize, double radius, double carbonradius) {
  return static_cast<int>(std::lround(carbonsize * radius / carbonradius));
}

// Maps 0 to 1 onto 0 to 255, rounding to nearest: 0.5 gives 128.
int channel(double fraction) { return static_cast<int>(std::lround(255 * fraction)); }

}  // namespace

const elementrow& findsceneelement(int atomicnumber) {
  // Numbers outside the table's range share code 0, and so a single row.
  const int colorcode = atomicnumber >= 1 && atomicnumber <= NBELEMENTS ? atomicnumber : 0;
  if (const elementrow* row = findelementrow(colorcode)) return *row;
  if (colorcode == 0)
    return addelementrow({"X", 0, UNKNOWNSPHERESCALE, UNKNOWNCUBESIZE, UNKNOWNCOLOR});
  const elementinfo element = findelement(colorcode);
  const double carbonradius = findelement(6).covalentradius;
  return addelementrow({element.symbol.c_str(),
                        colorcode,
                        scaled(CARBONSPHERESCALE, element.covalentradius, carbonradius),
                        scaled(CARBONCUBESIZE, element.covalentradius, carbonradius),
                        {channel(element.red), channel(element.green), channel(element.blue)}});
}
