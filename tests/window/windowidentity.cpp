// Checks what a window manager learns about the viewer's window: its WM_CLASS name and class,
// and its WM_HINTS icon, which must show the committed XPM pixel for pixel with its mask.
// usage: windowidentity TITLE CLASS; exit 0 when all holds, 1 when not, 3 when no window yet or
// one whose hints are not all set yet (the library sets WM_CLASS first, then WM_HINTS).
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "findwindow.h"
#include "platform/windowicon.xpm"

namespace {

int failed(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  return 1;
}

// The XPM's pixels as 0xRRGGBB, or -1 where it is transparent.
int xpmpixel(int x, int y, const std::map<std::string, int>& colours) {
  int width, height, nbcolours, cpp;
  std::sscanf(molspin_xpm[0], "%d %d %d %d", &width, &height, &nbcolours, &cpp);
  const std::string code(molspin_xpm[1 + nbcolours + y] + x * cpp, cpp);
  return colours.at(code);
}

// Every check on the window titled TITLE; the caller closes the display on every outcome.
int checkwindow(Display* display, char** argv) {
  const Window window = findwindow(display, DefaultRootWindow(display), argv[1]);
  if (window == 0) return 3;

  XClassHint hint;
  if (!XGetClassHint(display, window, &hint)) return failed("no WM_CLASS");
  const bool classok =
      std::strcmp(hint.res_name, argv[2]) == 0 && std::strcmp(hint.res_class, argv[2]) == 0;
  std::printf("WM_CLASS \"%s\", \"%s\"\n", hint.res_name, hint.res_class);
  XFree(hint.res_name);
  XFree(hint.res_class);
  if (!classok) return failed("WM_CLASS is not the program's own");

  XWMHints* hints = XGetWMHints(display, window);
  if (hints == nullptr) {
    std::fprintf(stderr, "no WM_HINTS\n");
    return 3;
  }
  const XWMHints icon = *hints;
  XFree(hints);
  if (!(icon.flags & IconPixmapHint) || !(icon.flags & IconMaskHint))
    return failed("no icon pixmap with a mask in WM_HINTS");
  Window root;
  int x0, y0;
  unsigned int width, height, border, depth;
  XGetGeometry(display, icon.icon_pixmap, &root, &x0, &y0, &width, &height, &border, &depth);
  int xpmwidth, xpmheight, nbcolours, cpp;
  std::sscanf(molspin_xpm[0], "%d %d %d %d", &xpmwidth, &xpmheight, &nbcolours, &cpp);
  std::printf("icon %ux%u, depth %u\n", width, height, depth);
  if (static_cast<int>(width) != xpmwidth || static_cast<int>(height) != xpmheight)
    return failed("the icon is not the size of molspin's XPM");

  std::map<std::string, int> colours;
  for (int i = 1; i <= nbcolours; i++) {
    const std::string line = molspin_xpm[i];
    const std::string value = line.substr(cpp + 3);
    colours[line.substr(0, cpp)] =
        value == "None" ? -1 : std::strtol(value.c_str() + 1, nullptr, 16);
  }
  XImage* image = XGetImage(display, icon.icon_pixmap, 0, 0, width, height, AllPlanes, ZPixmap);
  XImage* mask = XGetImage(display, icon.icon_mask, 0, 0, width, height, 1, XYPixmap);
  if (image == nullptr || mask == nullptr) {
    if (image != nullptr) XDestroyImage(image);
    if (mask != nullptr) XDestroyImage(mask);
    return failed("cannot read the icon");
  }
  int nbdiffering = 0;
  for (int y = 0; y < xpmheight; y++)
    for (int x = 0; x < xpmwidth; x++) {
      const int expected = xpmpixel(x, y, colours);
      const bool shown = XGetPixel(mask, x, y) != 0;
      const long actual = static_cast<long>(XGetPixel(image, x, y) & 0xffffff);
      if (shown != (expected >= 0) || (shown && actual != expected)) nbdiffering++;
    }
  std::printf("%d of %d icon pixels differ from molspin's XPM\n", nbdiffering,
              xpmwidth * xpmheight);
  XDestroyImage(image);
  XDestroyImage(mask);
  return nbdiffering == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 2;
  const int result = checkwindow(display, argv);
  XCloseDisplay(display);
  return result;
}
