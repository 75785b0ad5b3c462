// Sine and cosine tables in steps of 1/256 turn, and the lookup every rotation uses.
#ifndef MOLSPIN_GEOMETRY_TRIGO_H
#define MOLSPIN_GEOMETRY_TRIGO_H

#include <cmath>

// The one value of pi: the tables' turn, and the angles and areas the layers above work out.
const double PI = 3.141592653589793;

extern float SinTable[256];  // entry i = sin(i * pi / 128)
extern float CosTable[256];  // entry i = cos(i * pi / 128)

void init_trigo();  // fills both tables once, before any shape is transformed

// Table index of an angle: truncated toward zero, low 8 bits (so -1 gives 255).
inline int lookupindex(float angle) { return static_cast<int>(angle) & 255; }

// An angle kept within one turn: the very float std::fmod(angle, 256) gives (sign and fraction
// kept), which within one turn either way is the angle itself, so the call is made only past it.
inline float wrapangle(float angle) {
  return angle < 256.0f && angle > -256.0f ? angle : std::fmod(angle, 256.0f);
}

#endif
