// A long seeded stream of key codes through the commands, a frame after each, invariants checked.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "../fuzz/stormcheck.h"
#include "app/commands.h"
#include "platform/screencopy.h"
#include "render/drawframe.h"
#include "app/loopstate.h"
#include "geometry/camera.h"
#include "molecule/molecule3D.h"
#include "support/headless.h"
#include "support/savedcamera.h"

namespace {

const int NBSTORMKEYS = 100000;
const unsigned STORMSEED = 20240611;
const int NBREPORTED = 5;  // failures described in full; the rest are only counted

// Mostly command keys, some arbitrary 16-bit codes (as readkey can return), some joystick codes.
class keystream {
 public:
  std::mt19937 random{STORMSEED};

  int next() {
    const unsigned roll = random() % 100;
    if (roll < 70) return CommandKeys[random() % NBCOMMANDKEYS];
    if (roll < 90) return static_cast<int>(random() & 0xFFFF);
    return JoystickCodes[random() % 2];
  }
};

// The camera as the viewer has it at start, restored afterwards for the other tests.
class Keystorm : public ::testing::Test {
 protected:
  savedcamera camera;

  void SetUp() override {
    XFIXFACTOR = 0;
    YFIXFACTOR = 0;
  }
};

TEST_F(Keystorm, EveryKeyKeepsTheViewerStateWhole) {
  molecule3D molecule(0);
  loopstate state(molecule);
  scopedbitmap frame(16);
  stormcheck expected;
  keystream keys;

  int tried = 0, drawn = 0, quits = 0, failures = 0;
  while (tried < NBSTORMKEYS) {
    const int keycode = keys.next();
    if (isquitcode(keycode)) {  // the loop would leave here; the storm goes on without it
      quits++;
      continue;
    }
    expected.expect(keycode);
    executecommand(state, keycode);
    tried++;
    drawframe(molecule, frame.bmp);
    drawn++;
    const std::string broken = expected.check(state);
    if (!broken.empty()) {
      if (failures < NBREPORTED)
        ADD_FAILURE() << "after key " << tried << " (code 0x" << std::hex << keycode << std::dec
                      << "): " << broken;
      failures++;
    }
  }
  printf("keystorm: %d keys tried, %d frames drawn, %d invariant failures (%d quit codes passed over)\n",
         tried, drawn, failures, quits);
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(drawn, NBSTORMKEYS);
}

}  // namespace
