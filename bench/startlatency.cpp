// Start-up latency, measured from outside: starts the viewer and polls the X screen until it
// shows the start-up picture (or, with --picture, any picture given, such as a program's first
// scene), then waits for the viewer to end.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <allegro.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

const int STEP = 4;       // every fourth pixel of every fourth row is compared
const int TOLERANCE = 8;  // per channel: a 16-bit screen keeps 5 or 6 of a channel's 8 bits
// A program's first scene is compared as means over blocks of SCENEBLOCK x SCENEBLOCK pixels
// within this, and this part of them must match: its picture from --snapshot is anti-aliased,
// the screen's frame dithered and not, so blocks across fine detail (thin bonds, atoms of a
// pixel or two) differ, the more the smaller the blocks.
const int SCENEBLOCK = 8;
const int SCENETOLERANCE = 24;
const double SCENEMATCHING = 0.85;
const double MATCHING = 0.98;  // the part of the compared pixels that must match
const double TIMEOUTMS = 5000;

double nowms() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec * 1e-6;
}

int channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) shift++;
  const unsigned long value = (pixel & mask) >> shift;
  const unsigned long top = mask >> shift;
  return static_cast<int>(value * 255 / top);
}

bool within(int a, int b, int tolerance) { return abs(a - b) <= tolerance; }

struct rgbsum {
  int r = 0, g = 0, b = 0;
};

// The screen's and the picture's channels summed over the block of SCENEBLOCK x SCENEBLOCK at
// (x, y).
void sumblock(XImage* image, BITMAP* picture, int x, int y, rgbsum& screen, rgbsum& drawn) {
  for (int dy = 0; dy < SCENEBLOCK && y + dy < picture->h; dy++)
    for (int dx = 0; dx < SCENEBLOCK && x + dx < picture->w; dx++) {
      const unsigned long p = XGetPixel(image, x + dx, y + dy);
      const int c = getpixel(picture, x + dx, y + dy);
      screen.r += channel(p, image->red_mask);
      screen.g += channel(p, image->green_mask);
      screen.b += channel(p, image->blue_mask);
      drawn.r += getr32(c);
      drawn.g += getg32(c);
      drawn.b += getb32(c);
    }
}

// The part of the compared pixels where the screen's top-left corner shows the picture, allowing
// for a 16-bit screen. A scene on black would match a black screen: litonly compares only the
// picture's pixels that are not, and the blocks about them by their means.
double matchedpart(Display* display, BITMAP* picture, bool litonly) {
  const Window root = DefaultRootWindow(display);
  XImage* image = XGetImage(display, root, 0, 0, picture->w, picture->h, AllPlanes, ZPixmap);
  if (image == nullptr) return 0;
  long compared = 0, matched = 0;
  const int step = litonly ? SCENEBLOCK : STEP;
  for (int y = 0; y < picture->h; y += step)
    for (int x = 0; x < picture->w; x += step) {
      const int c = getpixel(picture, x, y);
      if (litonly && getr32(c) == 0 && getg32(c) == 0 && getb32(c) == 0) continue;
      compared++;
      if (litonly) {
        rgbsum screen, drawn;
        sumblock(image, picture, x, y, screen, drawn);
        const int n = SCENEBLOCK * SCENEBLOCK;
        if (within(screen.r / n, drawn.r / n, SCENETOLERANCE) &&
            within(screen.g / n, drawn.g / n, SCENETOLERANCE) &&
            within(screen.b / n, drawn.b / n, SCENETOLERANCE))
          matched++;
        continue;
      }
      const unsigned long p = XGetPixel(image, x, y);
      if (within(channel(p, image->red_mask), getr32(c), TOLERANCE) &&
          within(channel(p, image->green_mask), getg32(c), TOLERANCE) &&
          within(channel(p, image->blue_mask), getb32(c), TOLERANCE))
        matched++;
    }
  XDestroyImage(image);
  return compared == 0 ? 1 : static_cast<double>(matched) / compared;
}

double neededpart(bool litonly) { return litonly ? SCENEMATCHING : MATCHING; }

}  // namespace

int main(int argc, char** argv) {
  const char* expected = nullptr;
  if (argc >= 3 && strcmp(argv[1], "--picture") == 0) {
    expected = argv[2];
    argv += 2;
    argc -= 2;
  }
  if (argc < 3 || (expected == nullptr && argc != 3)) {
    fprintf(stderr,
            "usage: startlatency FOLDER VIEWER\n"
            "       startlatency --picture PICTURE.bmp FOLDER PROGRAM [ARGUMENT...]\n"
            "  starts VIEWER in FOLDER, which holds its keyb.bmp, and times the picture;\n"
            "  or starts PROGRAM with its arguments and times PICTURE on the screen\n");
    return 2;
  }
  const char* folder = argv[1];
  const char* viewer = argv[2];

  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 2;
  set_color_depth(32);
  set_color_conversion(COLORCONV_TOTAL);
  char path[4096];
  snprintf(path, sizeof path, "%s/keyb.bmp", folder);
  if (expected != nullptr) snprintf(path, sizeof path, "%s", expected);
  PALETTE palette;
  BITMAP* picture = load_bmp(path, palette);
  if (picture == nullptr) {
    fprintf(stderr, "cannot read %s\n", path);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    fprintf(stderr, "no X display\n");
    return 2;
  }
  const bool litonly = expected != nullptr;
  if (matchedpart(display, picture, litonly) >= neededpart(litonly)) {
    fprintf(stderr, "the screen shows the picture before the viewer starts\n");
    return 2;
  }

  const double start = nowms();
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(folder) != 0) _exit(127);
    if (freopen("viewer.log", "w", stdout) == nullptr) _exit(127);
    execv(viewer, argv + 2);
    _exit(127);
  }
  printf("pid %d\n", static_cast<int>(child));
  fflush(stdout);

  int nbpolls = 0;
  bool shown = false;
  double elapsed = 0, bestpart = 0;
  while (!shown && elapsed < TIMEOUTMS) {
    const double part = matchedpart(display, picture, litonly);
    bestpart = std::max(bestpart, part);
    shown = part >= neededpart(litonly);
    nbpolls++;
    elapsed = nowms() - start;
  }
  if (!shown) {
    printf(
        "start-up picture not on the screen within %.0f ms (at best %.0f%% of it, %.0f%% needed)\n",
        TIMEOUTMS, bestpart * 100, neededpart(litonly) * 100);
    fflush(stdout);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return 1;
  }
  printf("start-up picture on the screen after %.1f ms (screen read every %.1f ms)\n", elapsed,
         elapsed / nbpolls);
  fflush(stdout);
  XCloseDisplay(display);
  destroy_bitmap(picture);

  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
