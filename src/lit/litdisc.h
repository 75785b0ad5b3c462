// Shaded discs by radius: a small ball's samples with their depths and light worked out once for
// each radius and each place of its centre within a sample, so that drawing one is a look-up, a
// depth test and a store a sample.
#ifndef MOLSPIN_LIT_LITDISC_H
#define MOLSPIN_LIT_LITDISC_H

#include <cstdint>
#include <vector>

#include "lit/littarget.h"

// Discs narrower than this (radius, samples) come from the table; wider ones are not kept.
const float DISCTABLESAMPLES = 10.0f;

// The table's radii are whole parts of a sample, its centres placed to a part of a sample.
const int DISCRADIUSSTEPS = 8;
const int DISCCENTRESTEPS = 8;

// One sample of a disc: its place from the sample holding the centre, how far toward the eye
// its surface lies (a part of the ball's radius, negative: nearer) and its light (the colour's
// part and the highlight's white), as the ball's normal there gives them.
struct discsample {
  std::int16_t dx, dy;
  float nz, light, white;
};

// A disc's samples row by row, and the box they span about the centre's sample.
struct shadeddisc {
  std::vector<discsample> samples;
  int left = 0, top = 0, right = -1, bottom = -1;
};

// The disc of radius pixels (under DISCTABLESAMPLES) about (sx, sy), its front reach (scene
// units) nearer than the centre's depth z at its middle, in its colour lit; the radius and the
// centre rounded to the table's steps.
void drawshadeddisc(littarget& t, float sx, float sy, float pixels, float z, float reach,
                    const litcolour& colour, std::uint32_t what);

#endif
