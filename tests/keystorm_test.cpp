// A long seeded stream of key codes through the commands, a frame after each, invariants checked.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "../fuzz/stormcheck.h"
#include "app/commands.h"
#include "app/loopstate.h"
#include "geometry/camera.h"
#include "geometry/frame.h"
#include "molecule/molecule3D.h"
#include "render/drawframe.h"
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

// Whether the atom, sphere or cube, lies wholly beyond the renderer's near limit with its centre
// inside the frame: then its faces cover the row of its centre around that centre.
bool wholyinview(const shape3D& atom) {
  if (atom.shapetype != SHAPE_SPHERE && atom.shapetype != SHAPE_CUBE) return false;
  const float NEARLIMIT = 11.0f;
  const float reach = 2.0f * static_cast<float>(atom.scale > 1 ? atom.scale : 1) *
                      (atom.shapetype == SHAPE_CUBE ? atom.locallist[6].x : 1.0f);
  const point_2D& c = atom.screenorigin;
  return atom.alignedorigin.z - reach >= NEARLIMIT && c.x >= 0 && c.x < FRAMEWIDTH && c.y >= 0 &&
         c.y < FRAMEHEIGHT;
}

bool rowislit(BITMAP* bmp, int y) {
  for (int x = 0; x < bmp->w; x++)
    if (getpixel(bmp, x, y) != 0) return true;
  return false;
}

// The first atom wholly in view, or -1.
int atominview(const molecule3D& molecule) {
  for (int i = 0; i < molecule.nbatoms; i++)
    if (wholyinview(molecule.atoms[i])) return i;
  return -1;
}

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

  int tried = 0, inview = 0, quits = 0, failures = 0;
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
    std::string broken = expected.check(state);
    const int seen = atominview(molecule);
    if (seen >= 0) {
      inview++;
      const int row = static_cast<int>(molecule.atoms[seen].screenorigin.y);
      if (broken.empty() && !rowislit(frame.bmp, row))
        broken = "atom " + std::to_string(seen) + " in view but its row is not drawn";
    }
    if (!broken.empty()) {
      if (failures < NBREPORTED)
        ADD_FAILURE() << "after key " << tried << " (code 0x" << std::hex << keycode << std::dec
                      << "): " << broken;
      failures++;
    }
  }
  printf(
      "keystorm: %d keys tried, %d frames with an atom in view, %d failures (%d quit codes passed "
      "over)\n",
      tried, inview, failures, quits);
  EXPECT_EQ(failures, 0);
  EXPECT_GT(inview, NBSTORMKEYS / 100);  // the view check saw enough frames to mean something
}

}  // namespace
