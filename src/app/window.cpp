// The close button's callback runs on the library's own thread, so it only sets a flag.
#include "app/window.h"

#include <allegro.h>

#include <atomic>
#include <string>

namespace {

std::atomic<bool> closebuttonpressed(false);

void onclosebutton() { closebuttonpressed = true; }

}  // namespace

void installclosebutton() { set_close_button_callback(onclosebutton); }

bool closerequested() { return closebuttonpressed; }

void showtitle(const char* scene) {
  const std::string title = std::string("molspin - ") + (scene != nullptr ? scene : "");
  set_window_title(title.c_str());
}
