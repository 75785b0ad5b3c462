// The highlight's falloff is a table: the power would be the costliest step of a sample's
// shading.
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

// Filled before main; nothing that runs before it shades a surface.
std::array<float, NBHIGHLIGHTSTEPS + 1> makehighlights() {
  std::array<float, NBHIGHLIGHTSTEPS + 1> table{};
  for (int k = 0; k <= NBHIGHLIGHTSTEPS; k++)
    table[k] = static_cast<float>(255.0 * SPECULARPART *
                                  std::pow(static_cast<double>(k) / NBHIGHLIGHTSTEPS, SHININESS));
  return table;
}

}  // namespace

const std::array<float, NBHIGHLIGHTSTEPS + 1> Highlights = makehighlights();

const litpoint LIGHTWARD = unit(LIGHTX, LIGHTY, LIGHTZ);
const litpoint HALFWAY = unit(LIGHTWARD.x, LIGHTWARD.y, LIGHTWARD.z - 1.0f);
