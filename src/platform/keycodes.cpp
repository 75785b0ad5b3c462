// Holds the named key numbers to the library's own.
#include "platform/keycodes.h"

#include <allegro.h>

// Checked while compiling, so a library that numbers its keys otherwise, say KEY_LEFT not 82,
// stops the build instead of misreading keys.
static_assert(KEYNUMBERLEFT == KEY_LEFT && KEYNUMBERRIGHT == KEY_RIGHT, "arrow key numbers");
static_assert(KEYNUMBERF1 == KEY_F1, "F1's key number");
static_assert(KEYNUMBERUP == KEY_UP && KEYNUMBERDOWN == KEY_DOWN, "arrow key numbers");
static_assert(KEYNUMBER0PAD == KEY_0_PAD && KEYNUMBER1PAD == KEY_1_PAD, "pad key numbers");
static_assert(KEYNUMBER2PAD == KEY_2_PAD && KEYNUMBER3PAD == KEY_3_PAD, "pad key numbers");
static_assert(KEYNUMBER4PAD == KEY_4_PAD && KEYNUMBER5PAD == KEY_5_PAD, "pad key numbers");
static_assert(KEYNUMBER6PAD == KEY_6_PAD && KEYNUMBER7PAD == KEY_7_PAD, "pad key numbers");
static_assert(KEYNUMBER8PAD == KEY_8_PAD && KEYNUMBER9PAD == KEY_9_PAD, "pad key numbers");
// The point is 90, outside the digits' run of 37 to 46, so a range test on the digits misses it.
static_assert(KEYNUMBERDELPAD == KEY_DEL_PAD, "pad key numbers");
