// The window's icon and class, by which window managers and desktop menus know the program.
#ifndef MOLSPIN_PLATFORM_WINDOWICON_H
#define MOLSPIN_PLATFORM_WINDOWICON_H

// Gives the window molspin's icon and the class NAME (its WM_CLASS name and class both), which
// matches the program's desktop entry. The library creates its window in allegro_init, so this
// must run before it.
void setwindowidentity(const char* name);

#endif
