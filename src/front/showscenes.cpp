// The scenes' window is the same wherever the platform's edge puts its frames.
#include "front/showscenes.h"

#include <allegro.h>

#include <cstdio>

#include "app/commands.h"
#include "app/frameloop.h"
#include "app/loopstate.h"
#include "app/spin.h"
#include "chemistry/printabletext.h"
#include "front/framelayout.h"
#include "front/openview.h"
#include "geometry/frame.h"
#include "geometry/trigo.h"
#include "molecule/molecule3D.h"
#include "platform/joystick.h"
#include "platform/mouse.h"
#include "platform/screencopy.h"
#include "platform/screenmode.h"
#include "platform/startup.h"
#include "platform/window.h"

namespace {

void reportnographics() {
  std::fprintf(
      stderr, "%s\n",
      makeprintable(std::string("molspin-open: Error setting graphics mode: ") + screenmodeerror())
          .c_str());
}

}  // namespace

int showscenes(const openoptions& options, filescenes& scenes) {
  init_trigo();
  if (!startlibrary("molspin-open", options.fullscreen, isquitkey)) {
    reportnographics();
    return EXITNOGRAPHICS;
  }

  const bool joystickpresent = installjoystick();
  molecule3D molecule(-1);
  loopstate state(molecule, scenes.source);
  state.analoguejoystick = joystickisanalogue();
  lastjoystick(state.joystick);
  screencopy copy;
  openview view(state, scenes, copy, nullptr);
  layoutframe(view, FRAMEWIDTH, FRAMEHEIGHT);  // the size --size or the screen mode gave
  connectview(view, setupmouse());
  // Built through the view's hooks, so that a lesson's settings hold for the first scene too.
  scenes.source.buildsceneandcamera(molecule, 0);
  if (options.spin) view.spin.start(readspinclock());
  scenes.shownscene = &state.currentmolecule;
  scenes.retitle = [](const std::string& title) { showtitle(title.c_str()); };
  showtitle(scenes.title(0).c_str());

  // The first molecule at once, with no start-up picture before it.
  drawsceneframe(scenes.source, molecule, view.buffer);
  scenes.source.drawover(view.buffer);
  showframe(view.buffer, copy);
  state.framestale = false;

  runloop(state, view.buffer, copy, joystickpresent);

  scenes.feed.stop();
  molecule.destroyatoms();
  molecule.destroymolecule();
  copy.release();
  destroy_bitmap(view.buffer);
  if (view.card != nullptr) destroy_bitmap(view.card);
  stoplibrary();
  return 0;
}
