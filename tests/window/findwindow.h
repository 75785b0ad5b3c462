// The window test helpers find the program's window by the start of its title, as xdotool does.
#ifndef MOLSPIN_TESTS_WINDOW_FINDWINDOW_H
#define MOLSPIN_TESTS_WINDOW_FINDWINDOW_H

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>

// The first window below parent, depth first, whose title starts with title; 0 when none.
inline Window findwindow(Display* display, Window parent, const char* title) {
  Window root, up, *children = nullptr;
  unsigned int nbchildren = 0;
  if (!XQueryTree(display, parent, &root, &up, &children, &nbchildren)) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < nbchildren && found == 0; i++) {
    char* name = nullptr;
    if (XFetchName(display, children[i], &name) && name != nullptr) {
      if (std::strncmp(name, title, std::strlen(title)) == 0) found = children[i];
      XFree(name);
    }
    if (found == 0) found = findwindow(display, children[i], title);
  }
  if (children != nullptr) XFree(children);
  return found;
}

#endif
