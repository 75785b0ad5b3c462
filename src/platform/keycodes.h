// The library's key numbers that commands and the loop name: the high byte of a key code.
#ifndef MOLSPIN_PLATFORM_KEYCODES_H
#define MOLSPIN_PLATFORM_KEYCODES_H

// Under X11 these are the library's own numbers, not PC scancodes (0x4B is the space bar here).
const int KEYNUMBERLEFT = 82;
const int KEYNUMBERRIGHT = 83;
const int KEYNUMBERUP = 84;
const int KEYNUMBERDOWN = 85;

#endif
