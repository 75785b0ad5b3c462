// Counts the pictures a program puts in its window, from outside it, by the X server's damage
// reports on the window and every window inside it; prints the count when told to stop.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

// Damage reports closer together than this, in the server's milliseconds, are one picture: a
// picture copied in strips or to a window and its inner windows arrives as a burst of reports.
const unsigned long BURSTGAPMS = 4;

static volatile std::sig_atomic_t stopping = 0;

static void stop(int) { stopping = 1; }

class damagecount {
 public:
  long nbreports = 0;
  long nbpictures = 0;
  double nbpixels = 0;  // the area of all reports, to compare with the window's
  unsigned long lastreport = 0;
};

// Asks for a report of every rectangle drawn in window and in the windows inside it that show
// anything (a window for input only has no pixels to damage).
static void watch(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return;
  if (attributes.c_class == InputOutput) XDamageCreate(display, window, XDamageReportRawRectangles);
  Window root, parent, *children = nullptr;
  unsigned int nbchildren = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &nbchildren)) return;
  for (unsigned int i = 0; i < nbchildren; i++) watch(display, children[i]);
  if (children != nullptr) XFree(children);
}

static void countreport(damagecount& count, const XDamageNotifyEvent& report) {
  if (count.nbreports == 0 || report.timestamp - count.lastreport > BURSTGAPMS) count.nbpictures++;
  count.nbreports++;
  count.nbpixels += static_cast<double>(report.area.width) * report.area.height;
  count.lastreport = report.timestamp;
}

// Reads the reports waiting; waits up to a tenth of a second for more, so a signal is seen.
static void readreports(Display* display, int damageevent, damagecount& count) {
  while (XPending(display) > 0) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == damageevent + XDamageNotify)
      countreport(count, *reinterpret_cast<XDamageNotifyEvent*>(&event));
  }
  pollfd connection = {ConnectionNumber(display), POLLIN, 0};
  poll(&connection, 1, 100);
}

static long windowarea(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return 0;
  return static_cast<long>(attributes.width) * attributes.height;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: damagecount WINDOWID (prints the counts on SIGTERM or SIGINT)\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 2;
  int damageevent = 0, damageerror = 0;
  if (!XDamageQueryExtension(display, &damageevent, &damageerror)) {
    std::fprintf(stderr, "damagecount: the X server has no DAMAGE extension\n");
    return 2;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  std::signal(SIGTERM, stop);
  std::signal(SIGINT, stop);
  watch(display, window);
  // A new damage record reports the whole window once, as it is now: not a picture drawn.
  XSync(display, True);
  std::printf("ready\n");
  std::fflush(stdout);
  damagecount count;
  while (!stopping) readreports(display, damageevent, count);
  const long area = windowarea(display, window);
  std::printf("%ld pictures %ld reports %.1f windows\n", count.nbpictures, count.nbreports,
              area > 0 ? count.nbpixels / static_cast<double>(area) : 0.0);
  XCloseDisplay(display);
  return 0;
}
