// The frame loop's state, shared by the loop, the key commands and the joystick step.
#ifndef MOLSPIN_APP_LOOPSTATE_H
#define MOLSPIN_APP_LOOPSTATE_H

#include "molecule/molecule3D.h"

class loopstate {
 public:
  int pendingkey = 0;       // key code waiting to be executed; 0 = none
  int currentmolecule = 0;  // catalogue entry on show
  int selectedatom = 0;     // 1-based highlighted atom; 0 = none
  bool analoguejoystick = false;
  float oldjoyx = 0, oldjoyy = 0;  // stick positions before this frame's poll
  molecule3D& molecule;
  int (*polljoystick)();  // the library's poll_joystick; tests script readings through it

  explicit loopstate(molecule3D& shown);
};

#endif
