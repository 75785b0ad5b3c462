// The tables by threshold and channel value, made at start.
#include "lit/litdither.h"

const int Bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

namespace {

// For each threshold and value, the value at bits bits: value * top / 255 rounded down, plus one
// where the remainder in sixteenths passes the threshold.
dithertable maketable(int bits) {
  dithertable table{};
  const int top = (1 << bits) - 1;
  for (int t = 0; t < 16; t++)
    for (int v = 0; v < 256; v++) {
      const int sixteenths = v * top * 16 / 255;
      const int level = (sixteenths >> 4) + ((sixteenths & 15) > t ? 1 : 0);
      table[t][v] = static_cast<unsigned char>(level > top ? top : level);
    }
  return table;
}

}  // namespace

const dithertable Fivebits = maketable(5);
const dithertable Sixbits = maketable(6);
