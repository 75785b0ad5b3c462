// The outer level takes one key code a pass; the inner level draws frames until the next.
#include "app/frameloop.h"

#include "app/commands.h"
#include "platform/keyqueue.h"
#include "platform/retrace.h"
#include "platform/window.h"
#include "render/drawframe.h"

namespace {

// A quit key typed behind other keys, or the close button, ends the loop before the commands
// queued ahead of it run: a frame for each would delay the quit, and none would be seen.
bool quitwaiting() { return closerequested() || quitkeytyped(); }

// A retrace at which nothing is shown: the source's own wait when it has one and no joystick
// needs polling, else the next retrace tick.
void idle(const loopstate& state, bool joystickpresent) {
  if (!joystickpresent && state.scenes.waitidle)
    state.scenes.waitidle();
  else
    waittick();
}

// Waits for the first key, or for a quit, which the loop then takes as one.
int waitforkey(loopstate& state, bool joystickpresent) {
  while (!keywaiting()) {
    if (quitwaiting()) return KEYESCAPE;
    if (state.scenes.betweenframes) state.scenes.betweenframes();
    idle(state, joystickpresent);
  }
  return takekey();
}

// The title names the scene on show; after a step that waited it is put back even for the same
// scene, over the one the source showed while reading.
void followtitle(loopstate& state, int& shownscene, bool stepped) {
  if (!stepped && state.currentmolecule == shownscene) return;
  shownscene = state.currentmolecule;
  showtitle(state.scenes.scenetitle(shownscene).c_str());
}

// Retraces until a key waits, a joystick button has injected one, or the window is closed. A
// frame is drawn only when the picture would change: the same state draws the same pixels, and
// the library repaints an exposed window from its own copy of the screen. A space bar waiting
// for its scene steps as soon as the scene is read, keys meanwhile acting on the scene on show.
void runframes(loopstate& state, BITMAP*& buffer, screencopy& copy, bool joystickpresent,
               int& shownscene) {
  for (;;) {
    if (joystickpresent)
      joystickstep(state);
    else
      state.pendingkey = 0;
    if (state.framestale) {
      drawsceneframe(state.scenes, state.molecule, buffer);
      if (state.scenes.drawover) state.scenes.drawover(buffer);
      showframe(buffer, copy);
      state.framestale = false;
    } else {
      idle(state, joystickpresent);
    }
    if (state.scenes.readpointer) state.scenes.readpointer();
    if (state.scenes.betweenframes) state.scenes.betweenframes();
    if (stepwhenread(state)) {
      state.framestale = true;
      followtitle(state, shownscene, true);
    }
    if (keywaiting() || state.pendingkey != 0 || quitwaiting()) return;
  }
}

}  // namespace

void drawsceneframe(const scenesource& source, molecule3D& molecule, BITMAP* buffer) {
  if (source.drawscene)
    source.drawscene(molecule, buffer);
  else
    drawframe(molecule, buffer);
}

void runloop(loopstate& state, BITMAP*& buffer, screencopy& copy, bool joystickpresent) {
  int shownscene = state.currentmolecule;
  // A frame already on the screen (none stale) waits for no first key: frames run until one.
  if (!state.framestale) runframes(state, buffer, copy, joystickpresent, shownscene);
  for (;;) {
    if (quitwaiting()) return;
    if (state.pendingkey == 0) state.pendingkey = waitforkey(state, joystickpresent);
    if (isquitkey(state.pendingkey)) return;
    if (state.scenes.takekey && state.scenes.takekey(state.pendingkey))
      state.pendingkey = 0;
    else
      executecommand(state, state.pendingkey);
    state.framestale = true;  // also after a key without a command: it ends a picture shown
    followtitle(state, shownscene, false);
    runframes(state, buffer, copy, joystickpresent, shownscene);
  }
}
