// How much room the desktop has for a window, asked of the X server before the library starts.
#ifndef MOLSPIN_PLATFORM_WORKAREA_H
#define MOLSPIN_PLATFORM_WORKAREA_H

// Room the window manager's frame takes about a window: its borders and title bar.
const int FRAMEBORDERS = 8;
const int FRAMETITLE = 32;
// Without a work area from the window manager, this much of the screen is kept for its panels.
const int SCREENMARGIN = 64;

// The screen's size in pixels; false when no display can be opened.
bool readscreensize(int& width, int& height);

// The largest window that fits: the current desktop's work area (_NET_WORKAREA) less the
// window's frame, or without one the screen less SCREENMARGIN each way and the frame; false when
// no display can be opened.
bool readworkarea(int& width, int& height);

#endif
