// The turn owed is a function of the time since the start alone: repeatable and never drifting.
#include "app/spin.h"

#include <chrono>

void spinstate::start(long long nowms) {
  on = true;
  startms = nowms;
  stepsdone = 0;
}

void spinstate::stop() { on = false; }

int spinstate::stepsdue(long long nowms) const {
  if (!on || nowms <= startms) return 0;
  return static_cast<int>((nowms - startms) * TURNTABLESTEPS / SPINTURNMS) - stepsdone;
}

long long readspinclock() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void spinstep(spinstate& spin, loopstate& state, long long nowms) {
  const int steps = spin.stepsdue(nowms);
  if (steps <= 0) return;
  turnsteps(state.molecule, 0, steps);
  spin.stepsdone += steps;
  state.framestale = true;
}
