// The mouse on the loop state with scripted readings: drags turn as the keys do, the wheel moves
// the camera as + and - do, right drags carry the molecule with the pointer, clicks pick.
#include "app/pointer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/commands.h"
#include "geometry/camera.h"
#include "molecule/molecule3D.h"
#include "support/savedcamera.h"

namespace {

const int BENZENE = 3;  // catalogue entry: a flat ring, face on when unturned

class Pointer : public ::testing::Test {
 protected:
  savedcamera camera;
  molecule3D molecule{BENZENE};
  loopstate state{molecule};
  pointerstate pointer;
  mousereading now;

  void SetUp() override {
    XFIXFACTOR = 0;
    YFIXFACTOR = 0;
    molecule.generateall();
    read();  // the first reading only sets where the pointer and wheel start
  }
  void read() { pointerstep(pointer, state, now); }
  void moveto(int x, int y) {
    now.x = x;
    now.y = y;
    read();
  }
  // Presses the left button at (x, y), moves to (tox, toy) in steps of step pixels, releases.
  void leftdrag(int x, int y, int tox, int toy, int step) {
    now.x = now.pressx = x;
    now.y = now.pressy = y;
    now.left = true;
    read();
    const int nbsteps = std::max(std::abs(tox - x), std::abs(toy - y)) / step + 1;
    for (int i = 1; i <= nbsteps; i++)
      moveto(x + (tox - x) * i / nbsteps, y + (toy - y) * i / nbsteps);
    now.left = false;
    read();
    molecule.generateall();
  }
  void click(int x, int y) { leftdrag(x, y, x, y, 1); }
};

// The angles the keys leave on every atom.
std::vector<float> anglesafter(const std::string& keys) {
  molecule3D m(BENZENE);
  loopstate s(m);
  for (char k : keys) executecommand(s, k);
  return {m.atoms[0].anglex, m.atoms[0].angley, m.atoms[0].anglez};
}

struct dragcase {
  int dx, dy, step;
  const char* keys;  // the key turns the drag equals: 450 pixels are 32 turns of 4.5 steps
};

// clang-format off
const dragcase DragCases[] = {
    { 450,    0, 450, "66666666666666666666666666666666"},
    {-450,    0,   7, "44444444444444444444444444444444"},
    {   0,  450,  13, "88888888888888888888888888888888"},
    {   0, -450,   1, "22222222222222222222222222222222"},
    { 225, -225,   9, "6666666666666666" "2222222222222222"},
};
// clang-format on

TEST_F(Pointer, LeftDragTurnsAsTheMatchingKeysInWholeSteps) {
  for (const dragcase& c : DragCases) {
    molecule3D m(BENZENE);
    loopstate s(m);
    pointerstate p;
    mousereading r;
    pointerstep(p, s, r);
    r.left = true;
    r.x = r.pressx = 300;
    r.y = r.pressy = 300;
    pointerstep(p, s, r);
    const int nbsteps = std::max(std::abs(c.dx), std::abs(c.dy)) / c.step;
    for (int i = 1; i <= nbsteps; i++) {
      r.x = 300 + c.dx * i / nbsteps;
      r.y = 300 + c.dy * i / nbsteps;
      s.framestale = false;
      pointerstep(p, s, r);
    }
    EXPECT_TRUE(s.framestale) << c.keys;
    r.left = false;
    pointerstep(p, s, r);
    const std::vector<float> expected = anglesafter(c.keys);
    for (int i = 0; i < m.nbatoms; i++) {
      EXPECT_EQ(m.atoms[i].anglex, expected[0]) << c.dx << "," << c.dy << " atom " << i;
      EXPECT_EQ(m.atoms[i].angley, expected[1]) << c.dx << "," << c.dy << " atom " << i;
      EXPECT_EQ(m.atoms[i].anglez, expected[2]) << c.dx << "," << c.dy << " atom " << i;
    }
    EXPECT_EQ(s.selectedatom, 0) << "a drag is no click";
  }
}

TEST_F(Pointer, DragTurnsNothingInsideTheSlopAndComesBackWhenBroughtBack) {
  now.left = true;
  now.x = now.pressx = 100;
  now.y = now.pressy = 100;
  read();
  moveto(100 + CLICKSLOP, 100 - CLICKSLOP);
  EXPECT_EQ(molecule.atoms[0].angley, 0);
  EXPECT_EQ(molecule.atoms[0].anglex, 0);
  moveto(140, 100);  // 12 steps
  EXPECT_EQ(molecule.atoms[0].angley, 12);
  moveto(100, 100);
  EXPECT_EQ(molecule.atoms[0].angley, 0);
  now.left = false;
  read();
  EXPECT_EQ(state.selectedatom, 0) << "a drag that came back is still no click";
}

// However the pointer wanders, the angle is the whole number of steps of its distance from the
// press, with no float error to push a table index off by one.
TEST_F(Pointer, EveryDragDistanceLandsOnAWholeStep) {
  now.left = true;
  now.x = now.pressx = 400;
  now.y = now.pressy = 300;
  read();
  const int path[] = {800, -799, 37, -3, 399};
  int x = 0;
  for (int target : path) {
    for (; x != target; x += target > x ? 1 : -1) {
      moveto(400 + x, 300);
      const int steps = x * DRAGTURNSTEPS / 800;
      if (std::abs(x) <= CLICKSLOP && target == path[0]) continue;  // not yet out of the slop
      const float angle = molecule.atoms[0].angley;  // kept within one turn either way
      ASSERT_EQ(std::fmod(angle - static_cast<float>(steps), 256.0f), 0.0f) << x << ": " << angle;
    }
  }
}

TEST_F(Pointer, WheelMovesTheCameraAsPlusAndMinus) {
  const int start = ZFIXFACTOR;
  state.framestale = false;
  now.wheel = 2;  // two notches up: nearer, as - twice
  read();
  EXPECT_TRUE(state.framestale);
  EXPECT_EQ(ZFIXFACTOR, start - 100);
  now.wheel = -1;  // three down
  read();
  EXPECT_EQ(ZFIXFACTOR, start + 50);
  state.framestale = false;
  read();
  EXPECT_FALSE(state.framestale) << "no notch, no change";
}

// The centre atom's screen place follows the pointer whether or not the molecule is turned.
TEST_F(Pointer, RightOrMiddleDragCarriesTheMoleculeWithThePointer) {
  struct movecase {
    const char* turns;
    bool middle;
    int dx, dy;
  };
  const movecase MoveCases[] = {{"", false, 60, 0}, {"", true, 0, -40}, {"886", false, -30, 50}};
  for (const movecase& c : MoveCases) {
    molecule3D m(BENZENE);
    loopstate s(m);
    for (const char* k = c.turns; *k; k++) executecommand(s, *k);
    m.generateall();
    const float x0 = m.atoms[0].screenorigin.x, y0 = m.atoms[0].screenorigin.y;
    const float ox = m.atoms[0].worldorigin.x, oy = m.atoms[0].worldorigin.y;
    pointerstate p;
    mousereading r;
    pointerstep(p, s, r);
    r.x = r.pressx = 400;
    r.y = r.pressy = 300;
    (c.middle ? r.middle : r.right) = true;
    pointerstep(p, s, r);
    for (int i = 1; i <= 10; i++) {
      r.x = 400 + c.dx * i / 10;
      r.y = 300 + c.dy * i / 10;
      pointerstep(p, s, r);
      m.generateall();
    }
    r.right = r.middle = false;
    pointerstep(p, s, r);
    EXPECT_NEAR(m.atoms[0].screenorigin.x - x0, c.dx, 0.1 * std::abs(c.dx) + 1) << c.turns;
    EXPECT_NEAR(m.atoms[0].screenorigin.y - y0, c.dy, 0.1 * std::abs(c.dy) + 1) << c.turns;
    if (c.turns[0] == '\0') {  // unturned, as g and t move it: right is +x, up is +y
      EXPECT_EQ(m.atoms[0].worldorigin.x > ox, c.dx > 0);
      EXPECT_EQ(m.atoms[0].worldorigin.y > oy, c.dy < 0);
    }
    EXPECT_EQ(m.atoms[0].anglex, m.atoms[1].anglex) << "a move turns nothing";
  }
}

TEST_F(Pointer, ClickHighlightsTheAtomUnderItAndEmptySpaceClears) {
  const shape3D& atom = molecule.atoms[2];
  click(static_cast<int>(atom.screenorigin.x), static_cast<int>(atom.screenorigin.y));
  EXPECT_EQ(state.selectedatom, 3);
  EXPECT_GT(molecule.atoms[2].colorcode, 1000) << "highlighted as Enter, a and s do";
  state.framestale = false;
  click(5, 5);
  EXPECT_EQ(state.selectedatom, 0);
  EXPECT_LT(molecule.atoms[2].colorcode, 1000);
  EXPECT_TRUE(state.framestale);
}

// A source that draws its scenes its own way (a cartoon) says what is under a click.
TEST(PointerSource, ClickAsksTheSourcesOwnPick) {
  molecule3D molecule(BENZENE);
  molecule.generateall();
  scenesource source = cataloguescenes();
  int asked = 0;
  source.findatom = [&asked](const molecule3D&, int x, int y) {
    asked++;
    return x > 400 && y > 300 ? 4 : -1;  // atom 5 fills the lower right
  };
  loopstate state(molecule, source);
  pointerstate pointer;
  mousereading now;
  pointerstep(pointer, state, now);
  for (const int x : {600, 100}) {
    now.x = now.pressx = x;
    now.y = now.pressy = 500;
    now.left = true;
    pointerstep(pointer, state, now);
    now.left = false;
    pointerstep(pointer, state, now);
    EXPECT_EQ(state.selectedatom, x > 400 ? 5 : 0) << x;
  }
  EXPECT_EQ(asked, 2);
}

// A press and release between two reads reads as held once, so it still clicks.
TEST_F(Pointer, PressWanderingWithinTheSlopIsStillAClick) {
  const shape3D& atom = molecule.atoms[0];
  const int x = static_cast<int>(atom.screenorigin.x), y = static_cast<int>(atom.screenorigin.y);
  now.left = true;
  now.x = now.pressx = x;
  now.y = now.pressy = y;
  read();
  moveto(x + CLICKSLOP, y);
  now.left = false;
  read();
  EXPECT_EQ(state.selectedatom, 1);
  EXPECT_EQ(molecule.atoms[0].angley, 0);
}

}  // namespace
