// The outer level takes one key code a pass; the inner level draws frames until the next.
#include "app/frameloop.h"

#include "app/commands.h"
#include "platform/keyqueue.h"
#include "platform/retrace.h"
#include "platform/window.h"
#include "render/drawframe.h"

namespace {

// Waits for the first key, or for the close button, which the loop then takes as a quit.
int waitforkey(loopstate& state) {
  while (!keywaiting()) {
    if (closerequested()) return KEYESCAPE;
    if (state.scenes.betweenframes) state.scenes.betweenframes();
    waitretrace();
  }
  return takekey();
}

// Frames until a key waits, a joystick button has injected one, or the window is closed.
void runframes(loopstate& state, BITMAP* buffer, screencopy& copy, bool joystickpresent) {
  for (;;) {
    if (joystickpresent)
      joystickstep(state);
    else
      state.pendingkey = 0;
    drawframe(state.molecule, buffer);
    showframe(buffer, copy);
    if (state.scenes.betweenframes) state.scenes.betweenframes();
    if (keywaiting() || state.pendingkey != 0 || closerequested()) return;
  }
}

}  // namespace

void runloop(loopstate& state, BITMAP* buffer, screencopy& copy, bool joystickpresent) {
  int shownscene = state.currentmolecule;
  for (;;) {
    if (state.pendingkey == 0) state.pendingkey = closerequested() ? KEYESCAPE : waitforkey(state);
    if (isquitkey(state.pendingkey)) return;
    if (state.scenes.takekey && state.scenes.takekey(state.pendingkey))
      state.pendingkey = 0;
    else
      executecommand(state, state.pendingkey);
    if (state.currentmolecule != shownscene) {
      shownscene = state.currentmolecule;
      showtitle(state.scenes.scenetitle(shownscene).c_str());
    }
    runframes(state, buffer, copy, joystickpresent);
  }
}
