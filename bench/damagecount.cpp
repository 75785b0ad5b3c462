// Counts the pictures a program puts in its window, from outside it: at each of the X server's
// damage reports on the window (or a window inside it) the window is read back, and a picture
// counts when it differs from the one read before. Prints the counts when told to stop.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Damage reports closer together than this, in the server's milliseconds, are one burst: a
// picture copied in strips or to a window and its inner windows arrives as several reports.
const unsigned long BURSTGAPMS = 4;

static volatile std::sig_atomic_t stopping = 0;

static void stop(int) { stopping = 1; }

// Some programs copy the same picture again many times a second (RasMol's GTK build does, at
// the screen's pace, even untouched): only a changed window is a new picture.
class damagecount {
 public:
  long nbpictures = 0;  // window contents that differ from the one before
  long nbbursts = 0;
  long nbreports = 0;
  unsigned long lastreport = 0;
  std::uint64_t lastpicture = 0;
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

// An FNV-1a digest of what the window shows now, 0 when it cannot be read.
static std::uint64_t digestwindow(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return 0;
  XImage* image =
      XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (image == nullptr) return 0;
  std::uint64_t digest = 14695981039346656037ull;
  const long nbbytes = static_cast<long>(image->bytes_per_line) * image->height;
  for (long i = 0; i < nbbytes; i++)
    digest = (digest ^ static_cast<unsigned char>(image->data[i])) * 1099511628211ull;
  XDestroyImage(image);
  return digest;
}

static void countreport(damagecount& count, const XDamageNotifyEvent& report) {
  if (count.nbreports == 0 || report.timestamp - count.lastreport > BURSTGAPMS) count.nbbursts++;
  count.nbreports++;
  count.lastreport = report.timestamp;
}

// Reads the reports waiting and, if there were any, the window; then waits up to a tenth of a
// second for more, so that a signal is seen.
static void readreports(Display* display, Window window, int damageevent, damagecount& count) {
  bool damaged = false;
  while (XPending(display) > 0) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != damageevent + XDamageNotify) continue;
    countreport(count, *reinterpret_cast<XDamageNotifyEvent*>(&event));
    damaged = true;
  }
  if (damaged) {
    const std::uint64_t picture = digestwindow(display, window);
    if (picture != count.lastpicture) count.nbpictures++;
    count.lastpicture = picture;
  }
  pollfd connection = {ConnectionNumber(display), POLLIN, 0};
  poll(&connection, 1, 100);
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
  damagecount count;
  count.lastpicture = digestwindow(display, window);
  std::printf("ready\n");
  std::fflush(stdout);
  while (!stopping) readreports(display, window, damageevent, count);
  std::printf("%ld pictures %ld bursts %ld reports\n", count.nbpictures, count.nbbursts,
              count.nbreports);
  XCloseDisplay(display);
  return 0;
}
