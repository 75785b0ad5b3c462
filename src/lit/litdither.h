// The 16-bit frame's dither: an ordered 4 x 4 pattern spreads each channel's lost bits over
// neighbouring pixels, so a shaded ball shows no bands of one 5-6-5 colour.
#ifndef MOLSPIN_LIT_LITDITHER_H
#define MOLSPIN_LIT_LITDITHER_H

#include <cstdint>

// The 5-6-5 channels of a packed 0x00RRGGBB colour at pixel (x, y): each the channel scaled to
// its bits and rounded up where its remainder passes the pattern's threshold there.
struct ditheredcolour {
  int r5, g6, b5;
};
ditheredcolour dithercolour(std::uint32_t colour, int x, int y);

#endif
