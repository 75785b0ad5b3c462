// The spin owes whole table steps by the clock alone: a turn in SPINTURNMS whatever the ticks,
// the same angle for the same time, nothing once stopped.
#include "app/spin.h"

#include <gtest/gtest.h>

#include <vector>

#include "molecule/molecule3D.h"

namespace {

const int BENZENE = 3;

struct spinrun {
  std::vector<long long> ticks;  // ms after the start at which the loop steps the spin
};

// Ticks of a steady retrace, of a loop that stalls, and of one tick at the very end.
// clang-format off
const spinrun Runs[] = {
    {{14, 28, 42, 1000, 5999, 6000, 11999, 12000}},
    {{3000, 3001, 12000}},
    {{12000}},
};
// clang-format on

TEST(Spin, AWholeTurnInItsTimeHoweverTheTicksFall) {
  for (const spinrun& run : Runs) {
    molecule3D molecule(BENZENE);
    loopstate state(molecule);
    spinstate spin;
    spin.start(1000000);
    for (const long long t : run.ticks) spinstep(spin, state, 1000000 + t);
    EXPECT_EQ(spin.stepsdone, TURNTABLESTEPS) << run.ticks.size();
    EXPECT_EQ(molecule.atoms[0].angley, 0.0f) << "a whole turn lands back on the table's start";
  }
}

TEST(Spin, TheSameTimeTurnsTheSameStepsAndAStoppedSpinNone) {
  molecule3D molecule(BENZENE);
  loopstate state(molecule);
  spinstate spin;
  spin.start(0);
  EXPECT_EQ(spin.stepsdue(47), 1) << "256 steps in 12000 ms: the first at 46.875 ms";
  EXPECT_EQ(spin.stepsdue(1000), 21);
  spinstep(spin, state, 1000);
  EXPECT_FLOAT_EQ(molecule.atoms[0].angley, 21.0f);
  EXPECT_TRUE(state.framestale);
  state.framestale = false;
  spinstep(spin, state, 1010);  // still 21 steps owed in all: nothing to draw
  EXPECT_FALSE(state.framestale);
  spin.stop();
  spinstep(spin, state, 5000);
  EXPECT_FALSE(state.framestale);
  EXPECT_FLOAT_EQ(molecule.atoms[0].angley, 21.0f);
}

}  // namespace
