// A managed window first, the library's full-screen driver last; frames stay 16-bit throughout.
#include "platform/screenmode.h"

#include <allegro.h>

#include <cstdio>
#include <cstdlib>

#include "geometry/frame.h"
#include "platform/sharedimage.h"
#include "platform/startpicture.h"

namespace {

const int MINDESKTOPDEPTH = 15;  // below it the library maps 16-bit colours to a few wrong ones

const char* const NODISPLAY = "no X display could be opened; is DISPLAY set?";
const char* const DISPLAYUNREACHED = "the X display %s could not be opened; is its server running?";
const char* const FEWCOLOURS =
    "the X screen has fewer than 15 bits of colour; start the X server at 15, 16 or 24 bits";

const char* ownreason = nullptr;  // set when the viewer, not the library, refused a screen

// On a 15-bit desktop the library copies 16-bit pixels to the screen unchanged, as if they were
// 15-bit: a 15-bit screen, into which 16-bit frames are converted, gives the right colours.
bool trydepths(int card, bool desktop15) {
  const int depths[] = {16, 15, 32, 24};
  const int desktop15depths[] = {15, 16, 32, 24};
  for (int depth : desktop15 ? desktop15depths : depths) {
    set_color_depth(depth);
    if (set_gfx_mode(card, FRAMEWIDTH, FRAMEHEIGHT, 0, 0) == 0) return true;
  }
  return false;
}

// Full screen at the desktop's own resolution, where the driver can tell it and set it: the
// frame takes that size; otherwise it keeps its own.
bool trydesktopresolution(bool desktop15) {
  int width = 0, height = 0;
  if (get_desktop_resolution(&width, &height) != 0 || width <= 0 || height <= 0) return false;
  const int ownwidth = FRAMEWIDTH, ownheight = FRAMEHEIGHT;
  setframesize(width, height);
  if (trydepths(GFX_AUTODETECT_FULLSCREEN, desktop15)) return true;
  setframesize(ownwidth, ownheight);
  return false;
}

}  // namespace

bool setscreenmode(bool fullscreen) {
  const int desktop = desktop_color_depth();  // 0 when the library cannot tell
  if (desktop != 0 && desktop < MINDESKTOPDEPTH) {
    ownreason = FEWCOLOURS;
    return false;
  }
  const bool desktop15 = desktop == 15;
  // The autodetected driver prefers the X11 full-screen one: an unmanaged window over the whole
  // display that grabs keyboard and pointer.
  if (fullscreen) {
    if (!trydesktopresolution(desktop15) && !trydepths(GFX_AUTODETECT_FULLSCREEN, desktop15))
      return false;
  } else if (!trydepths(GFX_AUTODETECT_WINDOWED, desktop15) &&
             !trydepths(GFX_AUTODETECT, desktop15)) {
    return false;
  }
  releasesharedimages();  // the window's image, attached by now, goes with the program
  set_color_depth(FRAMEDEPTH);
  return true;
}

const char* screenmodeerror() {
  if (ownreason != nullptr) return ownreason;
  if (allegro_error[0] != '\0') return allegro_error;
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || display[0] == '\0') return NODISPLAY;
  static char reason[300];
  std::snprintf(reason, sizeof reason, DISPLAYUNREACHED, display);
  return reason;
}
