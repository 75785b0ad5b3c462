// The light every lit surface is shaded by: an ambient floor, one light above-left in front of
// the viewer for the diffuse part, and a small white highlight where the surface mirrors it.
#ifndef MOLSPIN_LIT_LITLIGHT_H
#define MOLSPIN_LIT_LITLIGHT_H

#include <array>

#include "lit/littarget.h"

// The parts of a surface's own colour that the light gives it.
const float AMBIENTPART = 0.25f;
const float DIFFUSEPART = 0.95f;   // a ball's middle, facing the eye, at its own colour
const float SPECULARPART = 0.55f;  // of white, at the highlight's centre
const int SHININESS = 36;          // the higher, the smaller the highlight

// Toward the light and halfway between it and the eye, unit length, in the camera's space (the
// eye looks along +z, so a surface facing it has a normal of negative z).
extern const litpoint LIGHTWARD;
extern const litpoint HALFWAY;

// The highlight's white for the cosine of the normal with HALFWAY, by NBHIGHLIGHTSTEPS steps.
const int NBHIGHLIGHTSTEPS = 1024;
extern const std::array<float, NBHIGHLIGHTSTEPS + 1> Highlights;

// The part of its own colour a surface takes for the cosine of its normal with LIGHTWARD, and the
// white it adds for the cosine with HALFWAY.
inline float lightpart(float lightcosine) {
  return AMBIENTPART + DIFFUSEPART * (lightcosine > 0 ? lightcosine : 0);
}
inline float highlightwhite(float halfcosine) {
  return halfcosine > 0
             ? Highlights[static_cast<int>((halfcosine < 1 ? halfcosine : 1) * NBHIGHLIGHTSTEPS)]
             : 0;
}

// The colour of a surface of this colour whose unit normal has these cosines with LIGHTWARD and
// HALFWAY; inlined, as every lit sample is shaded through it.
inline litcolour shadesurface(const litcolour& base, float lightcosine, float halfcosine) {
  const float light = lightpart(lightcosine), white = highlightwhite(halfcosine);
  return {base.r * light + white, base.g * light + white, base.b * light + white};
}

inline float dot(const litpoint& a, const litpoint& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The colour of a unit normal's surface.
inline litcolour shadenormal(const litcolour& base, const litpoint& n) {
  return shadesurface(base, dot(n, LIGHTWARD), dot(n, HALFWAY));
}

#endif
