// The viewer's screen: 800 x 600 at the first colour depth that works.
#ifndef MOLSPIN_PLATFORM_SCREENMODE_H
#define MOLSPIN_PLATFORM_SCREENMODE_H

// Tries depths 16, 15, 32 and 24 in that order with the library's autodetected driver.
bool setscreenmode();

#endif
