// A connection of its own, closed again before the library opens the display.
#include "platform/workarea.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// Four numbers a desktop: x, y, width, height. False when the window manager gives none.
bool readnetworkarea(Display* display, int& width, int& height) {
  const Window root = DefaultRootWindow(display);
  long desktop = 0;
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  // With True, an atom nobody has interned yet comes back as None, so a desktop without this
  // property keeps index 0.
  const Atom current = XInternAtom(display, "_NET_CURRENT_DESKTOP", True);
  if (current != None &&
      XGetWindowProperty(display, root, current, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                         &after, &data) == Success &&
      data != nullptr && count == 1 && format == 32)
    desktop = reinterpret_cast<long*>(data)[0];
  if (data != nullptr) XFree(data);
  // The first buffer is gone; cleared so that a second request that sets nothing cannot lead to
  // freeing it twice.
  data = nullptr;
  const Atom workarea = XInternAtom(display, "_NET_WORKAREA", True);
  // The length counts 32-bit items, so at most 1024 of them, or 256 desktops, are read.
  if (workarea == None ||
      XGetWindowProperty(display, root, workarea, 0, 1024, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) != Success ||
      data == nullptr || format != 32 || count < 4) {
    if (data != nullptr) XFree(data);
    return false;
  }
  const long* areas = reinterpret_cast<long*>(data);
  // Desktop 1 needs eight numbers; if only four came, or the index is negative, the first
  // desktop's area serves.
  if (desktop < 0 || static_cast<unsigned long>(desktop) * 4 + 4 > count) desktop = 0;
  width = static_cast<int>(areas[desktop * 4 + 2]);
  height = static_cast<int>(areas[desktop * 4 + 3]);
  XFree(data);
  return width > 0 && height > 0;
}

}  // namespace

bool readscreensize(int& width, int& height) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  width = DisplayWidth(display, DefaultScreen(display));
  height = DisplayHeight(display, DefaultScreen(display));
  XCloseDisplay(display);
  return true;
}

bool readworkarea(int& width, int& height) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  // A false return may already have written both sizes, so the fallback sets both anew.
  if (!readnetworkarea(display, width, height)) {
    width = DisplayWidth(display, DefaultScreen(display)) - 2 * SCREENMARGIN;
    height = DisplayHeight(display, DefaultScreen(display)) - 2 * SCREENMARGIN;
  }
  XCloseDisplay(display);
  // Without a work area a 1920 x 1080 screen gives 1920 - 128 - 8 = 1784 by 1080 - 128 - 40 = 912.
  width -= FRAMEBORDERS;
  height -= FRAMEBORDERS + FRAMETITLE;
  return true;
}
