// The tab stands for the viewer's window: its title is the page's, and the tab's own close
// button ends the page with the viewer in it, so the viewer never sees it. A page that starts
// the program again with other inputs closes the running one as a window's close button would.
#include "platform/window.h"

#include <emscripten.h>

#include "web/pagehooks.h"

namespace {

bool Closing = false;

}  // namespace

void installclosebutton() {}

bool closerequested() { return Closing; }

void showtitle(const char* title) { notetitle(title); }

extern "C" EMSCRIPTEN_KEEPALIVE void pageclose() { Closing = true; }
