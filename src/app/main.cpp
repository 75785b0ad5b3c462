// The viewer: start-up, the two-level frame loop and shutdown.
#include <allegro.h>

#include <cstdio>

#include "app/commands.h"
#include "app/frame.h"
#include "app/keyqueue.h"
#include "app/loopstate.h"
#include "app/retrace.h"
#include "app/screenmode.h"
#include "app/startpicture.h"
#include "app/window.h"
#include "geometry/trigo.h"
#include "molecule/catalogue.h"
#include "molecule/molecule3D.h"

namespace {

const int KEYESCAPE = 0x1B;

void reportnographics() { printf("Error setting graphics mode\n%s\n\n", allegro_error); }

// Neither message stops the program: the keyboard alone drives it.
void setupjoystick() {
  if (install_joystick(JOY_TYPE_AUTODETECT) != 0)
    printf("\nError initialising joystick\n%s\n\n", allegro_error);
  if (num_joysticks == 0) printf("\nError: joystick not found\n\n");
  fflush(stdout);
}

bool isquitkey(int keycode) {
  const int character = keycode & 0xFF;
  return character == 'q' || character == 'Q' || character == KEYESCAPE;
}

// Waits for the first key, or for the close button, which the loop then takes as a quit.
int waitforkey() {
  while (!keywaiting()) {
    if (closerequested()) return KEYESCAPE;
    waitretrace();
  }
  return takekey();
}

// Frames until a key waits, a joystick button has injected one, or the window is closed.
void runframes(loopstate& state, BITMAP* buffer, screencopy& copy) {
  for (;;) {
    if (num_joysticks != 0)
      joystickstep(state);
    else
      state.pendingkey = 0;
    drawframe(state.molecule, buffer);
    showframe(buffer, copy);
    if (keywaiting() || state.pendingkey != 0 || closerequested()) return;
  }
}

void runloop(loopstate& state, BITMAP* buffer, screencopy& copy) {
  int shownentry = state.currentmolecule;
  for (;;) {
    if (state.pendingkey == 0) state.pendingkey = closerequested() ? KEYESCAPE : waitforkey();
    if (isquitkey(state.pendingkey)) return;
    executecommand(state, state.pendingkey);
    if (state.currentmolecule != shownentry) {
      shownentry = state.currentmolecule;
      showtitle(cataloguename(shownentry));
    }
    runframes(state, buffer, copy);
  }
}

}  // namespace

int main() {
  // Without a system driver (no display) nothing else can work, and the keyboard would crash.
  if (allegro_init() != 0) {
    reportnographics();
    return 1;
  }
  install_keyboard();  // characters follow the X server's keymap, US on a default server
  installkeyqueue();
  init_trigo();
  if (!setscreenmode()) {
    allegro_exit();
    reportnographics();
    return 1;
  }
  set_color_conversion(COLORCONV_TOTAL);
  installclosebutton();

  setupjoystick();
  const bool analoguejoystick = (joy[0].stick[0].flags & JOYFLAG_ANALOGUE) != 0;  // read once
  molecule3D molecule(0);
  loopstate state(molecule);
  state.analoguejoystick = analoguejoystick;
  showtitle(cataloguename(state.currentmolecule));

  BITMAP* buffer = loadbackbuffer("keyb.bmp");
  screencopy copy;
  showframe(buffer, copy);

  runloop(state, buffer, copy);

  molecule.destroyatoms();
  molecule.destroymolecule();
  copy.release();
  destroy_bitmap(buffer);
  allegro_exit();
  return 0;
}
END_OF_MAIN()
