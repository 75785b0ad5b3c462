// Key commands and the joystick step on the loop state, without a screen.
#include "app/commands.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <cstring>

#include "app/loopstate.h"
#include "geometry/camera.h"
#include "molecule/molecule3D.h"
#include "support/savedcamera.h"

namespace {

// A fresh viewer state on entry 0, with the camera as the viewer has it and restored afterwards.
class Commands : public ::testing::Test {
 protected:
  savedcamera camera;  // first, so it is restored after the molecule is gone
  molecule3D molecule{0};
  loopstate state{molecule};

  void SetUp() override {
    XFIXFACTOR = 0;
    YFIXFACTOR = 0;
  }
  void press(int keycode) { executecommand(state, keycode); }
  void presskeys(const char* keys) {
    for (const char* k = keys; *k; k++) press(*k);
  }
  int code(int atom) const { return molecule.atoms[atom].colorcode; }
};

struct keyeffect {
  int keycode;
  float turnx, turny, turnz;  // added to every atom's angles
  float movex, movey, movez;  // added to every atom's position
  int camerax, cameray, cameraz;
};

const keyeffect KeyEffects[] = {
    {'*', 0, 0, 0, 0, 0, -50, 0, 0, 0},
    {'+', 0, 0, 0, 0, 0, 0, 0, 0, 50},
    {'-', 0, 0, 0, 0, 0, 0, 0, 0, -50},
    {'.', 0, 0, 4.5f, 0, 0, 0, 0, 0, 0},
    {'/', 0, 0, 0, 0, 0, 50, 0, 0, 0},
    {'0', 0, 0, -4.5f, 0, 0, 0, 0, 0, 0},
    {'1', -4.5f, -4.5f, 0, 0, 0, 0, 0, 0, 0},
    {'2', -4.5f, 0, 0, 0, 0, 0, 0, 0, 0},
    {'3', -4.5f, 4.5f, 0, 0, 0, 0, 0, 0, 0},
    {'4', 0, -4.5f, 0, 0, 0, 0, 0, 0, 0},
    {'5', 4.5f, 4.5f, 4.5f, 0, 0, 0, 0, 0, 0},
    {'6', 0, 4.5f, 0, 0, 0, 0, 0, 0, 0},
    {'7', 4.5f, -4.5f, 0, 0, 0, 0, 0, 0, 0},
    {'8', 4.5f, 0, 0, 0, 0, 0, 0, 0, 0},
    {'9', 4.5f, 4.5f, 0, 0, 0, 0, 0, 0, 0},
    {'f', 0, 0, 0, -10, 0, 0, 0, 0, 0},
    {'g', 0, 0, 0, 10, 0, 0, 0, 0, 0},
    {'i', 0, 0, 0, 0, 0, 0, 0, 50, 0},
    {'j', 0, 0, 0, 0, 0, 0, -50, 0, 0},
    {'k', 0, 0, 0, 0, 0, 0, 50, 0, 0},
    {'m', 0, 0, 0, 0, 0, 0, 0, -50, 0},
    {'t', 0, 0, 0, 0, 10, 0, 0, 0, 0},
    {'v', 0, 0, 0, 0, -10, 0, 0, 0, 0},
    // The arrows by the library's own key codes, with character 0.
    {KEY_LEFT << 8, 0, 0, 0, 0, 0, 0, -50, 0, 0},
    {KEY_RIGHT << 8, 0, 0, 0, 0, 0, 0, 50, 0, 0},
    {KEY_UP << 8, 0, 0, 0, 0, 0, 0, 0, 50, 0},
    {KEY_DOWN << 8, 0, 0, 0, 0, 0, 0, 0, -50, 0},
    // A character command and an arrow in one code run both.
    {'6' | KEY_UP << 8, 0, 4.5f, 0, 0, 0, 0, 0, 50, 0},
    // The pad's keys with Num Lock off, character 0: the digit or point printed on them, and
    // never an arrow's camera step.
    {KEY_0_PAD << 8, 0, 0, -4.5f, 0, 0, 0, 0, 0, 0},
    {KEY_1_PAD << 8, -4.5f, -4.5f, 0, 0, 0, 0, 0, 0, 0},
    {KEY_2_PAD << 8, -4.5f, 0, 0, 0, 0, 0, 0, 0, 0},
    {KEY_3_PAD << 8, -4.5f, 4.5f, 0, 0, 0, 0, 0, 0, 0},
    {KEY_4_PAD << 8, 0, -4.5f, 0, 0, 0, 0, 0, 0, 0},
    {KEY_5_PAD << 8, 4.5f, 4.5f, 4.5f, 0, 0, 0, 0, 0, 0},
    {KEY_6_PAD << 8, 0, 4.5f, 0, 0, 0, 0, 0, 0, 0},
    {KEY_7_PAD << 8, 4.5f, -4.5f, 0, 0, 0, 0, 0, 0, 0},
    {KEY_8_PAD << 8, 4.5f, 0, 0, 0, 0, 0, 0, 0, 0},
    {KEY_9_PAD << 8, 4.5f, 4.5f, 0, 0, 0, 0, 0, 0, 0},
    {KEY_DEL_PAD << 8, 0, 0, 4.5f, 0, 0, 0, 0, 0, 0},
    // With Num Lock on a pad key's character counts, once; a character overrides the key.
    {KEY_4_PAD << 8 | '4', 0, -4.5f, 0, 0, 0, 0, 0, 0, 0},
    {KEY_DEL_PAD << 8 | '.', 0, 0, 4.5f, 0, 0, 0, 0, 0, 0},
    {KEY_8_PAD << 8 | 'f', 0, 0, 0, -10, 0, 0, 0, 0, 0},
    // The main keyboard's Insert, End and Delete are not the pad's 0, 1 and point.
    {KEY_INSERT << 8, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {KEY_END << 8, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {KEY_DEL << 8, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    // The PC arrow scancodes are other keys here, and capitals are other characters.
    {0x4B00, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0x4D00, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0x4800, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0x5000, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {'F', 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {'I', 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {'x', 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

TEST_F(Commands, EachKeyTurnsMovesOrShiftsTheCamera) {
  for (const keyeffect& e : KeyEffects) {
    molecule3D fresh(0);
    loopstate s(fresh);
    XFIXFACTOR = 0;
    YFIXFACTOR = 0;
    const int z = ZFIXFACTOR;
    executecommand(s, e.keycode);
    for (int i = 0; i < fresh.nbatoms; i++) {
      const shape3D& atom = fresh.atoms[i];
      const shape3D& before = molecule.atoms[i];  // the fixture's untouched copy of entry 0
      EXPECT_EQ(atom.anglex, e.turnx) << std::hex << e.keycode;
      EXPECT_EQ(atom.angley, e.turny) << std::hex << e.keycode;
      EXPECT_EQ(atom.anglez, e.turnz) << std::hex << e.keycode;
      EXPECT_EQ(atom.worldorigin.x, before.worldorigin.x + e.movex) << std::hex << e.keycode;
      EXPECT_EQ(atom.worldorigin.y, before.worldorigin.y + e.movey) << std::hex << e.keycode;
      EXPECT_EQ(atom.worldorigin.z, before.worldorigin.z + e.movez) << std::hex << e.keycode;
    }
    EXPECT_EQ(XFIXFACTOR, e.camerax) << std::hex << e.keycode;
    EXPECT_EQ(YFIXFACTOR, e.cameray) << std::hex << e.keycode;
    EXPECT_EQ(ZFIXFACTOR, z + e.cameraz) << std::hex << e.keycode;
    EXPECT_EQ(s.pendingkey, 0);
    EXPECT_EQ(s.selectedatom, 0);
  }
}

TEST_F(Commands, CapitalsDoNothing) {
  presskeys("AFGIJKMSTVQ");
  for (int i = 0; i < molecule.nbatoms; i++) EXPECT_EQ(molecule.atoms[i].anglex, 0.0f);
  EXPECT_EQ(XFIXFACTOR, 0);
  EXPECT_EQ(YFIXFACTOR, 0);
  EXPECT_EQ(state.selectedatom, 0);
  EXPECT_EQ(state.currentmolecule, 0);
}

TEST_F(Commands, EnterSelectsTheFirstAtomAndTogglesBack) {
  press(13);
  EXPECT_EQ(state.selectedatom, 1);
  EXPECT_EQ(code(0), 1006);
  press(13);
  EXPECT_EQ(state.selectedatom, 0);
  EXPECT_EQ(code(0), 6);
}

TEST_F(Commands, PreviousAndNextWrapAroundAndMoveTheHighlight) {
  press(13);
  press('a');  // from atom 1 to the last
  EXPECT_EQ(state.selectedatom, 5);
  EXPECT_EQ(code(0), 6);
  EXPECT_EQ(code(4), 1001);
  press('s');  // from the last back to atom 1
  EXPECT_EQ(state.selectedatom, 1);
  EXPECT_EQ(code(4), 1);
  EXPECT_EQ(code(0), 1006);
  press('s');
  EXPECT_EQ(state.selectedatom, 2);
  EXPECT_EQ(code(0), 6);
  EXPECT_EQ(code(1), 1001);
}

TEST_F(Commands, PreviousAndNextDoNothingWithoutSelection) {
  presskeys("asas");
  EXPECT_EQ(state.selectedatom, 0);
  for (int i = 0; i < molecule.nbatoms; i++) EXPECT_LT(code(i), 1000);
}

TEST_F(Commands, TabSwapsSpheresAndCubesByElementAndKeepsTheHighlight) {
  press(13);
  press('6');
  press(9);
  EXPECT_EQ(state.selectedatom, 1);
  EXPECT_EQ(code(0), 1006);
  EXPECT_EQ(molecule.atoms[0].shapetype, SHAPE_CUBE);
  EXPECT_EQ(molecule.atoms[0].nbpoints, 8);
  EXPECT_EQ(molecule.atoms[0].locallist[6].x, 86.0f);  // carbon cube edge 172
  EXPECT_EQ(molecule.atoms[1].locallist[6].x, 33.0f);  // hydrogen cube edge 67
  EXPECT_EQ(molecule.atoms[0].scale, 1);
  EXPECT_EQ(molecule.atoms[0].angley, 4.5f);
  press(9);
  EXPECT_EQ(molecule.atoms[0].shapetype, SHAPE_SPHERE);
  EXPECT_EQ(molecule.atoms[0].scale, 118);
  EXPECT_EQ(molecule.atoms[1].scale, 46);
  EXPECT_EQ(molecule.atoms[1].nbfaces, 79);
}

TEST_F(Commands, UnknownColourCodeKeepsNoMeshAfterTab) {
  molecule.atoms[2].colorcode = 2;
  press(9);
  EXPECT_EQ(molecule.atoms[2].nbpoints, 0);
  EXPECT_EQ(molecule.atoms[2].facelist, nullptr);
  EXPECT_EQ(molecule.atoms[3].nbpoints, 8);
}

TEST_F(Commands, SpaceStepsThroughTheCatalogueAndResetsTheCamera) {
  const int zfix[] = {600, 800, 1000, 1000, 1000, 1500, 1500, 2000, 700, 500};
  press(13);
  presskeys("6kim+");
  for (int step = 0; step < 10; step++) {
    XFIXFACTOR = 150;
    YFIXFACTOR = -50;
    press(' ');
    EXPECT_EQ(state.currentmolecule, (step + 1) % 10);
    EXPECT_EQ(molecule.number, (step + 1) % 10);
    EXPECT_EQ(state.selectedatom, 0);
    EXPECT_EQ(XFIXFACTOR, 0);
    EXPECT_EQ(YFIXFACTOR, 0);
    EXPECT_EQ(ZFIXFACTOR, zfix[step]);
    for (int i = 0; i < molecule.nbatoms; i++) {
      EXPECT_EQ(molecule.atoms[i].angley, 0.0f);
      EXPECT_LT(code(i), 1000);
    }
  }
}

TEST_F(Commands, TwoTabsTurnTheTitleSceneIntoSpheresOfTheirCodes) {
  for (int i = 0; i < 9; i++) press(' ');
  ASSERT_EQ(state.currentmolecule, 9);
  press(9);
  EXPECT_EQ(molecule.atoms[0].shapetype, SHAPE_CUBE);  // the figure, colour code 1
  EXPECT_EQ(molecule.atoms[0].locallist[6].x, 33.0f);
  press(9);
  for (int i = 0; i < molecule.nbatoms; i++) EXPECT_EQ(molecule.atoms[i].shapetype, SHAPE_SPHERE);
  EXPECT_EQ(molecule.atoms[0].scale, 46);
  EXPECT_EQ(molecule.atoms[1].scale, 118);  // a letter of code 6
  EXPECT_EQ(molecule.atoms[13].scale, 144);
}

// Scripted joystick readings, handed to the step by its poll.
struct reading {
  int x, y;
  bool up, down, left, right;
  bool first, second;  // the first two buttons pressed
};

reading nextreading;

void readscripted(joystickreading& j) {
  j.x = nextreading.x;
  j.y = nextreading.y;
  j.up = nextreading.up;
  j.down = nextreading.down;
  j.left = nextreading.left;
  j.right = nextreading.right;
  j.buttons[0].pressed = nextreading.first;
  j.buttons[1].pressed = nextreading.second;
}

class Joystick : public Commands {
 protected:
  void SetUp() override {
    Commands::SetUp();
    state.joystick.nbbuttons = 2;
    state.joystick.buttons[0].name = "A";  // as the library's Linux driver names them
    state.joystick.buttons[1].name = "B";
    nextreading = reading{};
    state.readjoystick = readscripted;
    state.analoguejoystick = true;
  }
  // One frame's step; returns the pendingkey it leaves.
  int frame(const reading& r) {
    nextreading = r;
    joystickstep(state);
    return state.pendingkey;
  }
  float turnx() const { return molecule.atoms[0].anglex; }
  float turny() const { return molecule.atoms[0].angley; }
};

TEST_F(Joystick, CentredAndStillIsIdleSoAButtonDoesNothing) {
  EXPECT_EQ(frame({0, 0, false, false, false, false, true, false}), 0);
  EXPECT_EQ(turnx(), 0.0f);
  EXPECT_EQ(state.oldjoyx, 0.0f);
}

TEST_F(Joystick, FirstFrameAfterACommandOnlyClearsThePendingKey) {
  state.pendingkey = '6';
  EXPECT_EQ(frame({0, 100, false, false, false, false, true, false}), 0);
  EXPECT_EQ(turnx(), 0.0f);
}

TEST_F(Joystick, HeldOffCentreInYTurnsEveryFrameAndAButtonFiresEverySecondFrame) {
  const reading held = {0, 100, false, false, false, false, true, false};
  const int expected[] = {9, 0, 9, 0};
  for (int k : expected) EXPECT_EQ(frame(held), k);
  EXPECT_EQ(turnx(), 9.0f);  // turned in the two frames that were not clearing a command
  nextreading = held;
  for (int i = 0; i < 3; i++) {
    state.pendingkey = 0;
    frame({0, 100, false, false, false, false, false, false});
  }
  EXPECT_EQ(turnx(), 22.5f);  // y / 40 never equals y, so never idle
}

TEST_F(Joystick, HeldOffCentreInXTurnsOnceThenIsIdle) {
  const reading held = {-64, 0, false, false, false, false, false, false};
  for (int i = 0; i < 4; i++) frame(held);
  EXPECT_EQ(turny(), -4.5f);
  EXPECT_EQ(turnx(), 0.0f);
}

TEST_F(Joystick, AnalogueSignsTurnLikeThePadKeys) {
  frame({5, -3, false, false, false, false, false, false});  // up and right: like 2 and 6
  EXPECT_EQ(turnx(), -4.5f);
  EXPECT_EQ(turny(), 4.5f);
}

TEST_F(Joystick, DigitalStickReadsTheDirectionFlags) {
  state.analoguejoystick = false;
  frame({1, 1, false, true, true, false, false, false});  // down and left: like 8 and 4
  EXPECT_EQ(turnx(), 4.5f);
  EXPECT_EQ(turny(), -4.5f);
}

TEST_F(Joystick, LaterButtonInTheListWins) {
  EXPECT_EQ(frame({0, 100, false, false, false, false, true, true}), 32);
  state.pendingkey = 0;
  state.joystick.buttons[0].name = "B";
  state.joystick.buttons[1].name = "A";
  EXPECT_EQ(frame({0, 100, false, false, false, false, true, true}), 9);
}

// Buttons act by name: another library version's names, or a later button's, inject nothing.
TEST_F(Joystick, OtherButtonNamesInjectNothing) {
  const char* const OtherNames[] = {"B1", "B2", "C", "a", "AB", ""};
  for (const char* name : OtherNames) {
    state.joystick.buttons[0].name = name;
    state.joystick.buttons[1].name = name;
    state.pendingkey = 0;
    EXPECT_EQ(frame({0, 100, false, false, false, false, true, true}), 0) << name;
  }
  EXPECT_EQ(turnx(), 4.5f * 6);  // each frame still turned: the stick was not idle
}

}  // namespace
