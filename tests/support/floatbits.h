// Floats compared bit for bit, for arithmetic that must give the very same float: 0 and -0 differ,
// a NaN matches the same NaN.
#ifndef MOLSPIN_TESTS_SUPPORT_FLOATBITS_H
#define MOLSPIN_TESTS_SUPPORT_FLOATBITS_H

#include <cstdint>
#include <cstring>

inline bool samebits(float a, float b) {
  std::uint32_t x, y;
  std::memcpy(&x, &a, sizeof x);
  std::memcpy(&y, &b, sizeof y);
  return x == y;
}

#endif
