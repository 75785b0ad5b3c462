// The library's key numbers that commands and the loop name: the high byte of a key code.
#ifndef MOLSPIN_PLATFORM_KEYCODES_H
#define MOLSPIN_PLATFORM_KEYCODES_H

// Under X11 these are the library's own numbers, not PC scancodes (0x4B is the space bar here).
const int KEYNUMBERLEFT = 82;
const int KEYNUMBERRIGHT = 83;
const int KEYNUMBERUP = 84;
const int KEYNUMBERDOWN = 85;
const int KEYNUMBERF1 = 47;  // calls up the key card in molspin-open

// The numeric pad's digits and point; with Num Lock off they come with character 0.
const int KEYNUMBER0PAD = 37;
const int KEYNUMBER1PAD = 38;
const int KEYNUMBER2PAD = 39;
const int KEYNUMBER3PAD = 40;
const int KEYNUMBER4PAD = 41;
const int KEYNUMBER5PAD = 42;
const int KEYNUMBER6PAD = 43;
const int KEYNUMBER7PAD = 44;
const int KEYNUMBER8PAD = 45;
const int KEYNUMBER9PAD = 46;
const int KEYNUMBERDELPAD = 90;  // the point

#endif
