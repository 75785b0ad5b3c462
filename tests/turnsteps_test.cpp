// Turning by whole table steps in one pass over the atoms: the very angles a rotateall for each
// power-of-two turn gives, whether the atoms share their angles or not.
#include "app/turnsteps.h"

#include <gtest/gtest.h>

#include "molecule/molecule3D.h"
#include "support/floatbits.h"

namespace {

const int NOENTRY = -1;

// The power-of-two turns of steps about one axis, a rotateall each, as drags turned before.
void turnbypasses(molecule3D& m, int axis, int steps) {
  const float sign = steps < 0 ? -1.0f : 1.0f;
  for (int bit = 1, left = steps < 0 ? -steps : steps; left != 0; bit <<= 1) {
    if ((left & bit) == 0) continue;
    left &= ~bit;
    const float turn = sign * (static_cast<float>(bit) / 45.0f);
    m.rotateall(axis == 0 ? turn : 0, axis == 1 ? turn : 0, 0);
  }
}

// Atoms alike in runs, unlike between them, with a 0 beside a -0 and angles near a whole turn.
void setangles(molecule3D& m) {
  const float Angles[][3] = {
      {0, 0, 0},        {0, 0, 0},        {-0.0f, 0, 0},   {0, -0.0f, 0},
      {4.5f, -4.5f, 0}, {4.5f, -4.5f, 0}, {255.5f, 0, 3},  {-255, 1, 0},
      {-0.5f, 0.5f, 0}, {128, -128, 17},  {128, -128, 17}, {0, 0, 0},
  };
  const int n = sizeof Angles / sizeof Angles[0];
  m.init(n, 0);
  for (int i = 0; i < n; i++) {
    m.atoms[i].anglex = Angles[i][0];
    m.atoms[i].angley = Angles[i][1];
    m.atoms[i].anglez = Angles[i][2];
  }
}

TEST(TurnSteps, OnePassGivesTheAnglesOfATurnForEachPowerOfTwo) {
  const int Steps[][2] = {{0, 0}, {1, 0}, {0, -1}, {3, 5}, {-7, 255}, {256, -256}, {1000, -333}};
  for (const auto& steps : Steps) {
    molecule3D turned(NOENTRY), expected(NOENTRY);
    setangles(turned);
    setangles(expected);
    turnsteps(turned, steps[0], steps[1]);
    turnbypasses(expected, 0, steps[0]);
    turnbypasses(expected, 1, steps[1]);
    for (int i = 0; i < turned.nbatoms; i++) {
      const shape3D& a = turned.atoms[i];
      const shape3D& b = expected.atoms[i];
      EXPECT_TRUE(samebits(a.anglex, b.anglex) && samebits(a.angley, b.angley) &&
                  samebits(a.anglez, b.anglez))
          << "steps " << steps[0] << ", " << steps[1] << " atom " << i << ": " << a.anglex << " "
          << a.angley << " " << a.anglez << " against " << b.anglex << " " << b.angley << " "
          << b.anglez;
    }
  }
}

}  // namespace
