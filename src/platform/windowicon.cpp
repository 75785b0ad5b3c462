// The X11 back end takes the window's icon as an XPM through a pointer of its own, and the class
// through its own call; both are read when allegro_init creates the window.
#include "platform/windowicon.h"

#include <allegro.h>
#include <xalleg.h>

#include "platform/windowicon.xpm"

// Defined by the library's X11 back end, not declared in its headers.
extern "C" void* allegro_icon;

void setwindowidentity(const char* name) {
  allegro_icon = const_cast<char**>(molspin_xpm);
  xwin_set_window_name(name, name);
}
