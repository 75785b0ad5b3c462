// molspin-open: the molecules of the user's files, one scene each, in the viewer's frame loop.
#include <allegro.h>
#include <pthread.h>
#include <signal.h>

#include <cstdio>

#include "app/frameloop.h"
#include "app/loopstate.h"
#include "chemistry/infoline.h"
#include "geometry/camera.h"
#include "geometry/frame.h"
#include "geometry/trigo.h"
#include "molecule/molecule3D.h"
#include "open/filescenes.h"
#include "open/keycard.h"
#include "open/openoptions.h"
#include "open/snapshot.h"
#include "platform/fullscreenmode.h"
#include "platform/joystick.h"
#include "platform/keyqueue.h"
#include "platform/screencopy.h"
#include "platform/screenmode.h"
#include "platform/startpicture.h"
#include "platform/window.h"
#include "render/drawframe.h"

namespace {

const int EXITUSAGE = 2;
const int EXITNOMOLECULE = 2;
const int EXITNOGRAPHICS = 1;

// A reader's child inherits the library's handlers, which would shut the parent's window down
// through the shared X connection when the child crashes: the child dies the plain way instead.
void plainsignalsinchild() {
  const int signals[] = {SIGABRT, SIGFPE, SIGILL, SIGSEGV, SIGBUS, SIGTERM, SIGINT, SIGQUIT};
  for (int number : signals) signal(number, SIG_DFL);
}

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
  std::fprintf(stderr, "molspin-open: Error setting graphics mode\n%s\n", allegro_error);
}

int showscenes(const openoptions& options, filescenes& scenes) {
  if (allegro_init() != 0) {
    reportnographics();
    return EXITNOGRAPHICS;
  }
  install_keyboard();
  installkeyqueue();
  init_trigo();
  if (!(options.fullscreen ? setfullscreenmode() : setscreenmode())) {
    allegro_exit();
    reportnographics();
    return EXITNOGRAPHICS;
  }
  set_color_conversion(COLORCONV_TOTAL);
  installclosebutton();

  const bool joystickpresent = setupjoystick();
  molecule3D molecule(-1);
  scenes.source.buildsceneandcamera(molecule, 0);
  loopstate state(molecule, scenes.source);
  state.analoguejoystick = joystickisanalogue();
  lastjoystick(state.joystick);
  scenes.shownscene = &state.currentmolecule;
  scenes.retitle = [](const std::string& title) { showtitle(title.c_str()); };
  showtitle(scenes.title(0).c_str());

  // The first molecule at once, with no start-up picture before it.
  BITMAP* buffer = create_bitmap(FRAMEWIDTH, FRAMEHEIGHT);
  screencopy copy;
  drawframe(molecule, buffer);
  showframe(buffer, copy);

  BITMAP* card = nullptr;
  scenes.source.takekey = [&](int keycode) {
    if (!iskeycardkey(keycode)) return false;
    if (card == nullptr) card = loadbackbuffer(findkeycard().c_str());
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
  allegro_exit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  openoptions options;
  if (!parseoptions(std::vector<std::string>(argv + 1, argv + argc), options)) {
    std::fprintf(stderr, "molspin-open: %s\n%s", options.error.c_str(), formatusage().c_str());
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
  pthread_atfork(nullptr, nullptr, plainsignalsinchild);
  if (options.info) return printinfo(options);

  filescenes scenes(options);
  while (scenes.records.empty() && !scenes.finished) scenes.readrecord(-1);
  if (scenes.records.empty()) return EXITNOMOLECULE;
  if (!options.snapshot.empty()) {
    scenes.feed.stop();
    if (savesnapshot(scenes.records[0], options.snapshot)) return 0;
    std::fprintf(stderr, "molspin-open: cannot write %s\n", options.snapshot.c_str());
    return 1;
  }
  return showscenes(options, scenes);
}
END_OF_MAIN()
