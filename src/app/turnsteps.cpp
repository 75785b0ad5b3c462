// Power-of-two turns add up to the steps exactly, where one turn by steps / 45 would not.
#include "app/turnsteps.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

const float ROTATEUNIT = 45.0f;  // rotateall turns by this many table steps per 1.0
const int MAXTURNS = 32;         // one power of two for each bit of a step count

std::uint32_t bitsof(float f) {
  std::uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

// A shape's three angles. The turns of an atom depend on its angles alone, and atoms turned
// together (all of a molecule, as a rule) share them: worked out once, they are copied.
struct shapeangles {
  float x, y, z;

  shapeangles() : x(0), y(0), z(0) {}
  explicit shapeangles(const shape3D& s) : x(s.anglex), y(s.angley), z(s.anglez) {}
  // Bit for bit, as a 0 and a -0 may turn to different floats.
  bool matches(const shape3D& s) const {
    return bitsof(x) == bitsof(s.anglex) && bitsof(y) == bitsof(s.angley) &&
           bitsof(z) == bitsof(s.anglez);
  }
  void copyto(shape3D& s) const {
    s.anglex = x;
    s.angley = y;
    s.anglez = z;
  }
};

// The power-of-two turns, as rotateall's arguments, that add up to steps table steps exactly.
int splitturns(int steps, float* turns) {
  const float sign = steps < 0 ? -1.0f : 1.0f;
  int nbturns = 0;
  for (int bit = 1, left = std::abs(steps); left != 0; bit <<= 1) {
    if ((left & bit) == 0) continue;
    left &= ~bit;
    turns[nbturns++] = sign * (static_cast<float>(bit) / ROTATEUNIT);
  }
  return nbturns;
}

}  // namespace

// rotateall turns by 45 times its argument in float, and 45 times the float nearest n / 45 is
// not always n; for a power of two it is (the float nearest 1 / 45 times 45 rounds to 1, and
// powers of two scale exactly). So a turn is made of power-of-two steps, and lands on whole steps
// as keys land on their 4.5. Each atom takes all its turns at once, one pass over the atoms
// whatever the steps: the same angles as a rotateall for each turn, as atoms turn on their own.
void turnsteps(molecule3D& molecule, int stepsx, int stepsy) {
  float turnsx[MAXTURNS], turnsy[MAXTURNS];
  const int nbx = splitturns(stepsx, turnsx), nby = splitturns(stepsy, turnsy);
  if (nbx == 0 && nby == 0) return;
  shapeangles before, after;
  for (int i = 0; i < molecule.nbatoms; i++) {
    shape3D& atom = molecule.atoms[i];
    if (i > 0 && before.matches(atom)) {
      after.copyto(atom);
      continue;
    }
    before = shapeangles(atom);
    for (int k = 0; k < nbx; k++) atom.setallrotations(turnsx[k], 0, 0);
    for (int k = 0; k < nby; k++) atom.setallrotations(0, turnsy[k], 0);
    after = shapeangles(atom);
  }
}
