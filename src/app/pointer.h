// What the mouse does to the molecule: left drag turns it, right or middle drag moves it, the
// wheel moves the camera, a click highlights the atom under the pointer.
#ifndef MOLSPIN_APP_POINTER_H
#define MOLSPIN_APP_POINTER_H

#include "app/loopstate.h"
#include "platform/mouse.h"

// A drag across the frame's whole width turns the molecule once round: 800 pixels, 256 steps.
const int DRAGTURNSTEPS = 256;

// A press may wander this many pixels either way and still be a click, not a drag.
const int CLICKSLOP = 3;

enum pointerdrag { DRAGNONE, DRAGTURN, DRAGMOVE };

// What the pointer did up to the last reading.
class pointerstate {
 public:
  bool started = false;  // last holds a reading: the wheel counts from it
  mousereading last;
  pointerdrag drag = DRAGNONE;
  int pressx = 0, pressy = 0;    // where the button of the drag went down
  int movedx = 0, movedy = 0;    // where a move drag has brought the molecule with the pointer
  bool moved = false;            // the drag has left the click's slop
  int turnedx = 0, turnedy = 0;  // table steps this drag has turned about the screen's x and y
};

// Once a tick with the mouse's reading. A left drag turns about the screen's y axis by its
// horizontal and about the x axis by its vertical distance from the press, as 6 and 8 turn for
// a drag right and down, in whole table steps (a drag of 450 pixels is 32 key turns); it turns
// nothing until it leaves the slop. A right or middle drag moves the molecule in the screen's
// plane with the pointer, through translateall along its own turned axes. Each wheel notch up
// moves the camera nearer as - does, down farther as +. A left click highlights the atom under
// it, or takes the highlight off on empty space. Whatever changes the picture makes the frame
// stale.
void pointerstep(pointerstate& pointer, loopstate& state, const mousereading& reading);

#endif
