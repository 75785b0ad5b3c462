// The joystick as the frame loop reads it: stick 0 of joystick 0 and its buttons, one poll a frame.
#ifndef MOLSPIN_PLATFORM_JOYSTICK_H
#define MOLSPIN_PLATFORM_JOYSTICK_H

const int MAXJOYSTICKBUTTONS = 32;  // as many as the library reports for one joystick

// The library's Linux driver names button i after the letter 'A' + i: "A", "B", "C"...
const char* const FIRSTBUTTONNAME = "A";
const char* const SECONDBUTTONNAME = "B";

class joystickbutton {
 public:
  bool pressed = false;
  const char* name = nullptr;  // the driver's name for the button; may be null
};

// What one poll showed; tests fill it with scripted readings.
class joystickreading {
 public:
  int x = 0, y = 0;  // axis positions, negative left and up
  bool left = false, right = false, up = false, down = false;  // the digital direction flags
  int nbbuttons = 0;
  joystickbutton buttons[MAXJOYSTICKBUTTONS];
};

// Installs the library's autodetected joystick and prints the two messages on standard output
// when it fails or finds none; true when a joystick is there.
bool setupjoystick();
// The same without a word: for a program whose standard output is not the viewer's.
bool installjoystick();

bool joystickisanalogue();  // whether stick 0 reports analogue positions

void readjoystick(joystickreading& reading);  // polls, then copies what the library holds
void lastjoystick(joystickreading& reading);  // copies what the library holds, without a poll

#endif
