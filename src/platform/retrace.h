// Waiting for the display's vertical retrace, the frame loop's only pacing.
#ifndef MOLSPIN_PLATFORM_RETRACE_H
#define MOLSPIN_PLATFORM_RETRACE_H

const int RETRACEHZ = 70;  // the rate the library emulates where the display reports none
const int DISPLAYHZ = 60;  // what most displays show a second: more pictures are never seen

// The rate of the clock below, RETRACEHZ until a program sets another (molspin-open, DISPLAYHZ).
void setretracerate(int hz);

// Returns at the next retrace: the library's vsync, and where that returns at once (as under
// X11 without a timer), a sleep until the next tick of the retrace clock.
void waitretrace();

// Sleeps until the next tick of the same clock without asking the display: for a retrace at
// which nothing is shown, so there is nothing to flush and nothing to wait for.
void waittick();

#endif
