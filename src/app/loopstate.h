// The frame loop's state, shared by the loop, the key commands and the joystick step.
#ifndef MOLSPIN_APP_LOOPSTATE_H
#define MOLSPIN_APP_LOOPSTATE_H

#include "app/scenesource.h"
#include "molecule/molecule3D.h"
#include "platform/joystick.h"

class loopstate {
 public:
  int pendingkey = 0;       // key code waiting to be executed; 0 = none
  int currentmolecule = 0;  // scene on show
  int selectedatom = 0;     // 1-based highlighted atom; 0 = none
  bool analoguejoystick = false;
  float oldjoyx = 0, oldjoyy = 0;  // stick positions before this frame's poll
  joystickreading joystick;        // what the last poll showed
  bool framestale = true;          // the screen does not show the molecule as it is now
  bool nextwaiting = false;        // the space bar waits for the source to read the next scene
  molecule3D& molecule;
  const scenesource& scenes;
  void (*readjoystick)(joystickreading&);  // the library's poll; tests script readings through it

  explicit loopstate(molecule3D& shown, const scenesource& source = cataloguescenes());
};

#endif
