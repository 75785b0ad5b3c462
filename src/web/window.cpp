// The tab stands for the viewer's window: its title is the page's, and the tab's own close
// button ends the page with the viewer in it, so the viewer never sees it.
#include "platform/window.h"

#include "web/pagehooks.h"

void installclosebutton() {}

bool closerequested() { return false; }

void showtitle(const char* title) { notetitle(title); }
