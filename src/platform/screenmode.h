// The viewer's screen: an 800 x 600 window at the first colour depth that works.
#ifndef MOLSPIN_PLATFORM_SCREENMODE_H
#define MOLSPIN_PLATFORM_SCREENMODE_H

const int FRAMEDEPTH = 16;  // frames are drawn at this depth whatever the screen's

// A window on the desktop at depths 16, 15, 32 and 24 in that order (15 first on a 15-bit
// desktop), the library's other drivers only when no window can be opened, or only its
// full-screen drivers when fullscreen is asked (for a projector), at the desktop's own resolution
// where the driver allows, the frame set to it (else at the frame's size); then sets the
// colour depth back to FRAMEDEPTH for the bitmaps and colours drawn into. False, with nothing
// set, on a desktop of fewer than 15 bits, whose colours the library cannot show rightly.
bool setscreenmode(bool fullscreen = false);

// Why no screen could be set, or the library not started: a reason that says what to do when the
// library gives none (as when no display could be reached).
const char* screenmodeerror();

#endif
