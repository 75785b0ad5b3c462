// The viewer: start-up, the catalogue's scenes in the shared frame loop, and shutdown.
#include <allegro.h>

#include <cstdio>

#include "app/frameloop.h"
#include "app/loopstate.h"
#include "app/scenesource.h"
#include "geometry/trigo.h"
#include "molecule/molecule3D.h"
#include "platform/joystick.h"
#include "platform/keyqueue.h"
#include "platform/screencopy.h"
#include "platform/screenmode.h"
#include "platform/startpicture.h"
#include "platform/window.h"
#include "platform/windowicon.h"

namespace {

void reportnographics() { printf("Error setting graphics mode\n%s\n\n", allegro_error); }

}  // namespace

int main() {
  setwindowidentity("molspin");  // before allegro_init, which creates the window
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

  const bool joystickpresent = setupjoystick();
  const scenesource& scenes = cataloguescenes();
  molecule3D molecule(0);
  loopstate state(molecule, scenes);
  state.analoguejoystick = joystickisanalogue();  // read once
  lastjoystick(state.joystick);
  showtitle(scenes.scenetitle(state.currentmolecule).c_str());

  BITMAP* buffer = loadbackbuffer("keyb.bmp");
  screencopy copy;
  showframe(buffer, copy);

  runloop(state, buffer, copy, joystickpresent);

  molecule.destroyatoms();
  molecule.destroymolecule();
  copy.release();
  destroy_bitmap(buffer);
  allegro_exit();
  return 0;
}
END_OF_MAIN()
