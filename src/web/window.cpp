// The tab stands for the viewer's window: its title is the page's, and the tab's own close
// button ends the page with the viewer in it, so the viewer never sees it. A page that starts
// the program again with other inputs closes the running one as a window's close button would;
// one whose room for the frame changed hands the program the new size.
#include "platform/window.h"

#include <emscripten.h>

#include "web/pagehooks.h"

namespace {

bool Closing = false;
int Newwidth = 0, Newheight = 0;  // the size the page last handed over, 0 once taken

}  // namespace

void installclosebutton() {}

bool closerequested() { return Closing; }

void showtitle(const char* title) { notetitle(title); }

extern "C" EMSCRIPTEN_KEEPALIVE void pageclose() { Closing = true; }

bool takenewwindowsize(int& width, int& height) {
  if (Newwidth == 0) return false;
  width = Newwidth;
  height = Newheight;
  Newwidth = Newheight = 0;
  return true;
}

// The page's room for the frame, in pixels, after the user resized it; the last one counts.
extern "C" EMSCRIPTEN_KEEPALIVE void pageresize(int width, int height) {
  if (width <= 0 || height <= 0) return;
  Newwidth = width;
  Newheight = height;
}
