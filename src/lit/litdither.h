// The 16-bit frame's dither: an ordered 4 x 4 pattern spreads each channel's lost bits over
// neighbouring pixels, so a shaded ball shows no bands of one 5-6-5 colour.
#ifndef MOLSPIN_LIT_LITDITHER_H
#define MOLSPIN_LIT_LITDITHER_H

#include <array>
#include <cstdint>

// The pattern's threshold (0 to 15) at each pixel of a 4 x 4 block.
extern const int Bayer[4][4];

// By threshold and channel value, the value at 5 or 6 bits: made once, so that a pixel costs
// three look-ups.
using dithertable = std::array<std::array<unsigned char, 256>, 16>;
extern const dithertable Fivebits;
extern const dithertable Sixbits;

#endif
