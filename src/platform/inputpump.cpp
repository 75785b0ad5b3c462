// The library's background manager runs every input handler on its own thread, polling every
// millisecond; with its interrupts disabled that thread waits, and the handler runs here.
#include "platform/inputpump.h"

#include <allegro.h>
#include <allegro/platform/aintunix.h>

namespace {

bool takenover = false;

}  // namespace

void takeoverinput() {
  if (takenover || _unix_bg_man == nullptr) return;
  _unix_bg_man->disable_interrupts();
  takenover = true;
}

void pumpinput() {
  if (takenover) _xwin_handle_input();
}

void releaseinput() {
  if (!takenover) return;
  _unix_bg_man->enable_interrupts();
  takenover = false;
}
