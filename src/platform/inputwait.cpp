// The X connection is the library's own (its _xwin record); its input thread is held still, so
// this thread alone reads it.
#include "platform/inputwait.h"

#include <allegro.h>
#include <allegro/platform/aintunix.h>
#include <poll.h>
#include <xalleg.h>

#include <cerrno>

#include "platform/inputpump.h"
#include "platform/retrace.h"

void waitforinput(const std::vector<int>& descriptors, int timeoutms) {
  Display* display = _xwin.display;
  if (display == nullptr) {
    waittick();
    return;
  }
  XLOCK();
  XFlush(display);
  const int queued = XEventsQueued(display, QueuedAlready);
  XUNLOCK();
  if (queued == 0) {
    std::vector<pollfd> watched{{ConnectionNumber(display), POLLIN, 0}};
    for (const int fd : descriptors) watched.push_back({fd, POLLIN, 0});
    while (poll(watched.data(), watched.size(), timeoutms) < 0 && errno == EINTR) {
    }
  }
  pumpinput();
}
