// molspin-open: the molecules of the user's files, one scene each, in the viewer's frame loop.
#include <allegro.h>

#include <cstdio>

#include "app/commands.h"
#include "app/frameloop.h"
#include "app/loopstate.h"
#include "app/pointer.h"
#include "chemistry/infoline.h"
#include "chemistry/printabletext.h"
#include "geometry/camera.h"
#include "geometry/frame.h"
#include "geometry/trigo.h"
#include "molecule/molecule3D.h"
#include "open/filescenes.h"
#include "open/keycard.h"
#include "open/openoptions.h"
#include "open/picturefile.h"
#include "open/readerguard.h"
#include "open/snapshot.h"
#include "open/statusline.h"
#include "open/viewkeys.h"
#include "platform/joystick.h"
#include "platform/mouse.h"
#include "platform/screencopy.h"
#include "platform/screenmode.h"
#include "platform/startpicture.h"
#include "platform/startup.h"
#include "platform/window.h"
#include "render/drawstyles.h"
#include "render/highlightmark.h"
#include "render/statusband.h"

namespace {

const int EXITUSAGE = 2;
const int EXITNOMOLECULE = 2;
const int EXITNOGRAPHICS = 1;

int printinfo(const openoptions& options) {
  moleculefeed feed(options);
  chemicalmolecule molecule;
  int nbmolecules = 0;
  while (feed.take(molecule) == FEED_MOLECULE) {
    std::printf("%s\n", formatinfoline(feed.name, feed.nbfromcurrent, molecule).c_str());
    std::fflush(stdout);
    nbmolecules++;
  }
  return nbmolecules > 0 ? 0 : EXITNOMOLECULE;
}

void reportnographics() {
  std::fprintf(
      stderr, "%s\n",
      makeprintable(std::string("molspin-open: Error setting graphics mode: ") + screenmodeerror())
          .c_str());
}

int showscenes(const openoptions& options, filescenes& scenes) {
  init_trigo();
  if (!startlibrary("molspin-open", options.fullscreen, isquitkey)) {
    reportnographics();
    return EXITNOGRAPHICS;
  }

  const bool joystickpresent = installjoystick();
  molecule3D molecule(-1);
  scenes.source.buildsceneandcamera(molecule, 0);
  loopstate state(molecule, scenes.source);
  state.analoguejoystick = joystickisanalogue();
  lastjoystick(state.joystick);
  scenes.shownscene = &state.currentmolecule;
  scenes.retitle = [](const std::string& title) { showtitle(title.c_str()); };
  showtitle(scenes.title(0).c_str());

  highlighttrack highlights;
  scenes.source.drawover = [&](BITMAP* frame) {
    highlights.follow(state.currentmolecule, state.selectedatom);
    const scenerecord& record = scenes.records[state.currentmolecule];
    drawhighlightmark(molecule, highlights.previous - 1, MARKCROSS, frame);
    drawhighlightmark(molecule, highlights.current - 1, MARKRING, frame);
    const statusview view = {scenes.view.nbshown, Styles[scenes.view.look.style].name,
                             Colourschemenames[scenes.view.look.colours]};
    drawstatusband(frame, formatstatus(record, highlights.current, highlights.previous, view));
  };
  pointerstate pointer;
  if (setupmouse())
    scenes.source.readpointer = [&] {
      mousereading reading;
      readmouse(reading);
      pointerstep(pointer, state, reading);
    };

  // The first molecule at once, with no start-up picture before it.
  BITMAP* buffer = create_bitmap(FRAMEWIDTH, FRAMEHEIGHT);
  screencopy copy;
  scenes.view.draw(molecule, buffer);
  scenes.source.drawover(buffer);
  showframe(buffer, copy);
  state.framestale = false;

  BITMAP* card = nullptr;
  scenes.source.takekey = [&](int keycode) {
    if ((keycode & 0xFF) == PICTUREKEY) {
      // What the screen shows is the frame last copied to it, status line and all.
      std::string line;
      const bool saved = savepicture(copy.shown != nullptr ? copy.shown : buffer, "",
                                     scenes.records[state.currentmolecule].name, line);
      std::fprintf(saved ? stdout : stderr, "%s\n", makeprintable(line).c_str());
      std::fflush(saved ? stdout : stderr);
      return true;
    }
    if (const viewkeyaction action = findviewkey(keycode)) {
      action(scenes, state);
      return true;
    }
    if (!iskeycardkey(keycode)) return false;
    if (card == nullptr) card = loadbackbuffer(findstartpicture().c_str());
    showkeycard(card, copy);
    return true;
  };

  runloop(state, buffer, copy, joystickpresent);

  scenes.feed.stop();
  molecule.destroyatoms();
  molecule.destroymolecule();
  copy.release();
  destroy_bitmap(buffer);
  if (card != nullptr) destroy_bitmap(card);
  stoplibrary();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  fillstandarddescriptors();  // first: every descriptor opened later must be above them
  guardreadersonsignals();
  openoptions options;
  if (!parseoptions(std::vector<std::string>(argv + 1, argv + argc), options)) {
    // The error can quote an argument as it was given.
    std::fprintf(stderr, "molspin-open: %s\n%s", makeprintable(options.error).c_str(),
                 formatusage().c_str());
    return EXITUSAGE;
  }
  if (options.help) {
    std::printf("%s", formatusage().c_str());
    return 0;
  }
  if (options.version) {
    std::printf("molspin-open %s\n", MOLSPIN_VERSION);
    return 0;
  }
  if (options.info) return printinfo(options);

  filescenes scenes(options);
  while (scenes.records.empty() && !scenes.finished) scenes.readrecord(-1);
  if (scenes.records.empty()) return EXITNOMOLECULE;
  if (!options.snapshot.empty()) {
    scenes.feed.stop();
    if (savesnapshot(scenes.records[0], scenes.view, options.snapshot)) return 0;
    std::fprintf(stderr, "%s\n",
                 makeprintable("molspin-open: cannot write " + options.snapshot).c_str());
    return 1;
  }
  return showscenes(options, scenes);
}
END_OF_MAIN()
