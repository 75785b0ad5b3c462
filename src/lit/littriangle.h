// The ribbon's triangles: depth and normal taken across each from its corners, and every sample
// shaded from its own normal, so a surface of many faces is shaded smoothly.
#ifndef MOLSPIN_LIT_LITTRIANGLE_H
#define MOLSPIN_LIT_LITTRIANGLE_H

#include <cstdint>

#include "lit/littarget.h"

// A corner: its place (camera space), where the target shows it (samples), and its surface's unit
// normal there.
struct litcorner {
  litpoint at;
  float sx, sy;
  litpoint normal;
};

// The triangle in one colour, wound either way (the caller passes over faces turned away);
// nothing when a corner lies nearer than nearz.
void drawlittriangle(littarget& target, const litcorner& a, const litcorner& b, const litcorner& c,
                     const litcolour& colour, std::uint32_t what, float nearz);

#endif
