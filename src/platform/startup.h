// Bringing the graphics library up for a program: signals, X faults, keyboard, screen, close
// button.
#ifndef MOLSPIN_PLATFORM_STARTUP_H
#define MOLSPIN_PLATFORM_STARTUP_H

// Starts the library, keeps the signal settings the program started with but ignores PIPE (a
// closed X connection then reaches the fault handlers, which replace Xlib's), routes keys into
// the key queue (noting a quit key by isquitkey), sets the screen (a window, or a full-screen
// mode when asked), converts loaded pictures to its depth and lets the close button ask for a
// quit. False when the library or a screen could not be had, with the library shut down again;
// screenmodeerror() then says why.
// From then on the window's input is read at every retrace (platform/inputpump.h).
// The window carries the program's name as its class, and molspin's icon.
bool startlibrary(const char* program, bool fullscreen, bool (*isquitkey)(int keycode));

// Shuts the library down after startlibrary.
void stoplibrary();

#endif
