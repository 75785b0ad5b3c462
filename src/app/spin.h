// The steady turn about the screen's vertical axis that o starts and stops.
#ifndef MOLSPIN_APP_SPIN_H
#define MOLSPIN_APP_SPIN_H

#include "app/loopstate.h"
#include "app/turnsteps.h"

const int SPINTURNMS = 12000;  // one whole turn, TURNTABLESTEPS table steps, takes this long

// Steps are counted from the start of the turn, so a late tick catches up with several and the
// angle after t milliseconds is always the same whole number of steps.
class spinstate {
 public:
  bool on = false;
  long long startms = 0;  // the clock when the turn started
  int stepsdone = 0;      // steps turned since then

  void start(long long nowms);
  void stop();
  // Table steps the turn owes at nowms: those the clock says since the start, less those done.
  int stepsdue(long long nowms) const;
};

// Milliseconds of the steady clock the turn is counted on.
long long readspinclock();

// Turns the molecule about the screen's vertical axis, as 6 does, by the steps due, marking the
// frame stale when it turned.
void spinstep(spinstate& spin, loopstate& state, long long nowms);

#endif
