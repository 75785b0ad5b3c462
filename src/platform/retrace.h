// Waiting for the display's vertical retrace, the frame loop's only pacing.
#ifndef MOLSPIN_PLATFORM_RETRACE_H
#define MOLSPIN_PLATFORM_RETRACE_H

const int RETRACEHZ = 70;  // the rate the library emulates where the display reports none

// Returns at the next retrace: the library's vsync, and where that returns at once (as under
// X11 without a timer), a sleep until the next tick of a RETRACEHZ clock.
void waitretrace();

// Sleeps until the next tick of the same clock without asking the display: for a retrace at
// which nothing is shown, so there is nothing to flush and nothing to wait for.
void waittick();

#endif
