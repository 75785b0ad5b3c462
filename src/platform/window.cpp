// The close button's callback runs on the library's own thread, so it only sets a flag.
#include "platform/window.h"

#include <allegro.h>

#include <atomic>

namespace {

std::atomic<bool> closebuttonpressed(false);

void onclosebutton() { closebuttonpressed = true; }

}  // namespace

void installclosebutton() { set_close_button_callback(onclosebutton); }

bool closerequested() { return closebuttonpressed; }

void showtitle(const char* title) { set_window_title(title); }

// The library's windows keep the size they were opened at.
bool takenewwindowsize(int&, int&) { return false; }
