// A full-screen 800 x 600 mode, for a projector, where the library's drivers offer one.
#ifndef MOLSPIN_PLATFORM_FULLSCREENMODE_H
#define MOLSPIN_PLATFORM_FULLSCREENMODE_H

// Tries depths 16, 15, 32 and 24 in that order with the library's full-screen drivers.
bool setfullscreenmode();

#endif
