// Wireframe's lines: a band of a fixed width in samples, each half in its end's colour, unlit,
// their depth along them shared with the rest of the frame.
#ifndef MOLSPIN_LIT_LITLINE_H
#define MOLSPIN_LIT_LITLINE_H

#include <cstdint>

#include "lit/littarget.h"

// From from to to (camera space), width samples wide; the part nearer than nearz is cut off.
void drawlitline(littarget& target, const litpoint& from, const litpoint& to, float width,
                 const litcolour& coloura, const litcolour& colourb, std::uint32_t whata,
                 std::uint32_t whatb, float nearz);

#endif
