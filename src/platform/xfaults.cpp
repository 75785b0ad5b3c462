// The X connection's faults end the program at once, without the library's shutdown.
#include "platform/xfaults.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

// write() and _exit() only: the handler may run on the library's input thread while the frame
// loop's thread holds any other lock, the standard streams' included.
[[noreturn]] void endwith(const char* message) {
  const ssize_t written = write(STDERR_FILENO, message, std::strlen(message));
  (void)written;
  _exit(1);
}

int onconnectionlost(Display*) { endwith("molspin: the connection to the X display was lost\n"); }

int onservererror(Display*, XErrorEvent* event) {
  char message[120];
  std::snprintf(message, sizeof message,
                "molspin: the X server reported error %d on request %d.%d\n", event->error_code,
                event->request_code, event->minor_code);
  endwith(message);
}

}  // namespace

void installxfaulthandlers() {
  XSetIOErrorHandler(onconnectionlost);
  XSetErrorHandler(onservererror);
}
