// The viewer: start-up, the catalogue's scenes in the shared frame loop, and shutdown.
#include <allegro.h>

#include <cstdio>

#include "app/commands.h"
#include "app/frameloop.h"
#include "app/loopstate.h"
#include "app/scenesource.h"
#include "geometry/trigo.h"
#include "molecule/molecule3D.h"
#include "platform/joystick.h"
#include "platform/screencopy.h"
#include "platform/screenmode.h"
#include "platform/startpicture.h"
#include "platform/startup.h"
#include "platform/window.h"

namespace {

// Brings the library up, runs the frame loop on one molecule that starts as catalogue entry 0, and
// afterwards releases what was built before the library stops.
void reportnographics() { printf("Error setting graphics mode\n%s\n\n", screenmodeerror()); }

}  // namespace

int main() {
  init_trigo();
  if (!startlibrary("molspin", false, isquitkey)) {
    reportnographics();
    return 1;
  }

  const bool joystickpresent = setupjoystick();
  const scenesource& scenes = cataloguescenes();
  molecule3D molecule(0);
  loopstate state(molecule, scenes);
  state.analoguejoystick = joystickisanalogue();  // read once
  lastjoystick(state.joystick);
  showtitle(scenes.scenetitle(state.currentmolecule).c_str());

  BITMAP* buffer = loadstartpicture();
  screencopy copy;
  showframe(buffer, copy);

  runloop(state, buffer, copy, joystickpresent);

  molecule.destroyatoms();
  molecule.destroymolecule();
  // The copy stays in scope past stoplibrary, so it is released by hand here, as is the buffer
  // below, while the library is still up.
  copy.release();
  destroy_bitmap(buffer);
  stoplibrary();
  return 0;
}
// Allegro's macro, required after main on the platforms where the library supplies the real entry
// point.
END_OF_MAIN()
