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

// The 5-6-5 channels of a packed 0x00RRGGBB colour at pixel (x, y): each the channel scaled to
// its bits and rounded up where its remainder passes the pattern's threshold there. Inlined: the
// copy into the window's frame dithers every drawn sample.
struct ditheredcolour {
  int r5, g6, b5;
};
inline ditheredcolour dithercolour(std::uint32_t colour, int x, int y) {
  const int t = Bayer[y & 3][x & 3];
  return {Fivebits[t][(colour >> 16) & 0xFF], Sixbits[t][(colour >> 8) & 0xFF],
          Fivebits[t][colour & 0xFF]};
}

#endif
