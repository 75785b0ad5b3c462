// The start-up steps both programs take, in the order the library needs them.
#include "platform/startup.h"

#include <allegro.h>

#include "platform/inputpump.h"
#include "platform/keyqueue.h"
#include "platform/screenmode.h"
#include "platform/startsignals.h"
#include "platform/window.h"
#include "platform/windowicon.h"
#include "platform/xfaults.h"

bool startlibrary(const char* program, bool fullscreen, bool (*isquitkey)(int keycode)) {
  notestartsignals();
  ignorebrokenpipes();
  setwindowidentity(program);  // before allegro_init, which creates the window
  // Without a system driver (no display) nothing else can work, and the keyboard would crash.
  if (allegro_init() != 0) {
    restorestartsignals();
    return false;
  }
  restorestartsignals();  // TERM, INT and HUP end it at once; ignored ones stay ignored
  installxfaulthandlers();
  install_keyboard();  // characters follow the X server's keymap, US on a default server
  installkeyqueue(isquitkey);
  if (!setscreenmode(fullscreen)) {
    allegro_exit();
    return false;
  }
  set_color_conversion(COLORCONV_TOTAL);
  installclosebutton();
  takeoverinput();
  return true;
}

void stoplibrary() {
  releaseinput();
  allegro_exit();
}
