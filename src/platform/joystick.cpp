// Joystick 0 through the library: its messages, its poll, and its state copied into a reading.
#include "platform/joystick.h"

#include <allegro.h>

#include <algorithm>
#include <cstdio>

// Equal sizes mean the clamp in lastjoystick drops no button the library can report.
static_assert(MAXJOYSTICKBUTTONS == MAX_JOYSTICK_BUTTONS, "a reading holds every button");

// Neither message stops the program: the keyboard alone drives it.
bool setupjoystick() {
  if (install_joystick(JOY_TYPE_AUTODETECT) != 0)
    printf("\nError initialising joystick\n%s\n\n", allegro_error);
  // Tested apart from the install's result, since an install can succeed with no device present.
  if (num_joysticks == 0) printf("\nError: joystick not found\n\n");
  fflush(stdout);
  return num_joysticks != 0;
}

bool installjoystick() {
  install_joystick(JOY_TYPE_AUTODETECT);
  return num_joysticks != 0;
}

bool joystickisanalogue() { return (joy[0].stick[0].flags & JOYFLAG_ANALOGUE) != 0; }

void lastjoystick(joystickreading& reading) {
  const JOYSTICK_INFO& j = joy[0];
  const JOYSTICK_AXIS_INFO& axisx = j.stick[0].axis[0];
  const JOYSTICK_AXIS_INFO& axisy = j.stick[0].axis[1];
  reading.x = axisx.pos;
  reading.y = axisy.pos;
  // On each axis d1 is the negative direction and d2 the positive, so d1 gives left here and up
  // below.
  reading.left = axisx.d1 != 0;
  reading.right = axisx.d2 != 0;
  reading.up = axisy.d1 != 0;
  reading.down = axisy.d2 != 0;
  // Entries from nbbuttons on keep what an earlier reading left there, so callers must stop at
  // nbbuttons.
  reading.nbbuttons = std::min(j.num_buttons, MAXJOYSTICKBUTTONS);
  for (int i = 0; i < reading.nbbuttons; i++) {
    reading.buttons[i].pressed = j.button[i].b != 0;
    // Only the pointer is copied; the text stays the library's.
    reading.buttons[i].name = j.button[i].name;
  }
}

void readjoystick(joystickreading& reading) {
  // The poll comes first because it refreshes joy, which lastjoystick then copies.
  poll_joystick();
  lastjoystick(reading);
}
