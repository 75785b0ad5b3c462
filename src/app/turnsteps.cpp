// Power-of-two turns add up to the steps exactly, where one turn by steps / 45 would not.
#include "app/turnsteps.h"

#include <cstdlib>

namespace {

const float ROTATEUNIT = 45.0f;  // rotateall turns by this many table steps per 1.0

}  // namespace

// rotateall turns by 45 times its argument in float, and 45 times the float nearest n / 45 is
// not always n; for a power of two it is (the float nearest 1 / 45 times 45 rounds to 1, and
// powers of two scale exactly). So a turn is made of power-of-two steps, and lands on whole steps
// as keys land on their 4.5.
void turnsteps(molecule3D& molecule, int axis, int steps) {
  const float sign = steps < 0 ? -1.0f : 1.0f;
  for (int bit = 1, left = std::abs(steps); left != 0; bit <<= 1) {
    if ((left & bit) == 0) continue;
    left &= ~bit;
    const float turn = sign * (static_cast<float>(bit) / ROTATEUNIT);
    molecule.rotateall(axis == 0 ? turn : 0, axis == 1 ? turn : 0, 0);
  }
}
