// The two 256-entry tables, so a frame performs no trigonometric call.
#include "geometry/trigo.h"

#include <cmath>

float SinTable[256];
float CosTable[256];

void init_trigo() {
  for (int i = 0; i < 256; i++) {
    double angle = i * PI / 128;
    SinTable[i] = static_cast<float>(std::sin(angle));
    CosTable[i] = static_cast<float>(std::cos(angle));
  }
}
