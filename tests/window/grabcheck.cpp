// Grabs the keyboard and the pointer as a second client would: exit code 0 when both succeed,
// 1 when another client holds either, 2 without a display.
#include <X11/Xlib.h>

#include <cstdio>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 2;
  const Window root = DefaultRootWindow(display);
  const int keyboard =
      XGrabKeyboard(display, root, False, GrabModeAsync, GrabModeAsync, CurrentTime);
  const int pointer = XGrabPointer(display, root, False, ButtonPressMask, GrabModeAsync,
                                   GrabModeAsync, None, None, CurrentTime);
  if (keyboard != GrabSuccess) std::fprintf(stderr, "keyboard grab refused: %d\n", keyboard);
  if (pointer != GrabSuccess) std::fprintf(stderr, "pointer grab refused: %d\n", pointer);
  XUngrabKeyboard(display, CurrentTime);
  XUngrabPointer(display, CurrentTime);
  XCloseDisplay(display);
  return keyboard == GrabSuccess && pointer == GrabSuccess ? 0 : 1;
}
