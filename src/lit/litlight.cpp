// The highlight's falloff is a table: the power is the costliest step of a sample's shading.
#include "lit/litlight.h"

#include <array>
#include <cmath>

namespace {

litpoint unit(float x, float y, float z) {
  const float length = std::sqrt(x * x + y * y + z * z);
  return {x / length, y / length, z / length};
}

// Up and to the left by about 35 degrees each, in front.
const float LIGHTX = -0.55f, LIGHTY = 0.55f, LIGHTZ = -1.0f;

const int NBHIGHLIGHTSTEPS = 1024;

std::array<float, NBHIGHLIGHTSTEPS + 1> makehighlights() {
  std::array<float, NBHIGHLIGHTSTEPS + 1> table{};
  for (int k = 0; k <= NBHIGHLIGHTSTEPS; k++)
    table[k] = 255.0f * SPECULARPART *
               static_cast<float>(std::pow(static_cast<double>(k) / NBHIGHLIGHTSTEPS, SHININESS));
  return table;
}

const std::array<float, NBHIGHLIGHTSTEPS + 1> Highlights = makehighlights();

}  // namespace

const litpoint LIGHTWARD = unit(LIGHTX, LIGHTY, LIGHTZ);
const litpoint HALFWAY = unit(LIGHTWARD.x, LIGHTWARD.y, LIGHTWARD.z - 1.0f);

litcolour shadesurface(const litcolour& base, float lightcosine, float halfcosine) {
  const float light = AMBIENTPART + DIFFUSEPART * (lightcosine > 0 ? lightcosine : 0);
  const float white =
      halfcosine > 0 ? Highlights[static_cast<int>(std::fmin(halfcosine, 1.0f) * NBHIGHLIGHTSTEPS)]
                     : 0;
  return {base.r * light + white, base.g * light + white, base.b * light + white};
}
