// Depth cueing: surfaces fade toward the black background with their depth inside the molecule's.
#ifndef MOLSPIN_LIT_LITDEPTHCUE_H
#define MOLSPIN_LIT_LITDEPTHCUE_H

#include <algorithm>
#include <cstdint>

#include "lit/littarget.h"

// The farthest surface keeps this part of its colour; the nearest all of it.
const float DEPTHCUEFLOOR = 0.4f;

// A frame's fade: 1 at nearz down to DEPTHCUEFLOOR at the frame's farthest depth; a slope of 0
// fades nothing (the cue off, or a frame of one depth).
struct depthcue {
  float nearz = 0;
  float slope = 0;
  float factorat(float z) const { return std::clamp(1 - (z - nearz) * slope, DEPTHCUEFLOOR, 1.0f); }
  // The same in 65536ths, rounded, for a fade in whole numbers (fadechannel); for a surface's
  // depth, not NaN: the factor is then positive, so truncation rounds it down.
  std::uint32_t wholefactorat(float z) const {
    const float scaled = factorat(z) * 65536.0f + 0.5f;  // NOLINT(bugprone-incorrect-roundings)
    return static_cast<std::uint32_t>(static_cast<int>(scaled));
  }
};

// The fade over nearz to farz, or none when off or when farz is not beyond nearz.
depthcue makedepthcue(bool on, float nearz, float farz);

// A packed colour faded by the factor: the stage runs as the target's samples are copied into
// the picture, each sample faded once by the depth that won it.
inline std::uint32_t fadecolour(std::uint32_t c, float k) {
  return packcolour({((c >> 16) & 0xFF) * k, ((c >> 8) & 0xFF) * k, (c & 0xFF) * k});
}

// A channel (0 to 255) faded by a factor in 65536ths, rounded: as fadecolour to within a rounding,
// without its clamps, for the window's copy of every drawn sample.
inline std::uint32_t fadechannel(std::uint32_t v, std::uint32_t wholefactor) {
  return (v * wholefactor + 32768) >> 16;
}

#endif
