// The window's input read by the frame loop's own thread, once a tick, instead of by the
// library's input thread, which wakes a thousand times a second to look.
#ifndef MOLSPIN_PLATFORM_INPUTPUMP_H
#define MOLSPIN_PLATFORM_INPUTPUMP_H

// Holds the library's input thread still; from then on pumpinput must be called every tick.
void takeoverinput();

// Reads the window's pending events: keys into the key queue, the close button, the mouse.
// Does nothing until takeoverinput.
void pumpinput();

// Lets the library's input thread run again; before the library shuts down, which waits for it.
void releaseinput();

#endif
