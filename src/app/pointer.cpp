// Drags in whole table steps from the press, the wheel as the camera keys, clicks as picks.
#include "app/pointer.h"

#include <cmath>
#include <cstdlib>

#include "app/commands.h"
#include "app/selection.h"
#include "app/turnsteps.h"
#include "geometry/frame.h"
#include "geometry/trigo.h"
#include "render/atompick.h"

namespace {

const float NEARESTDEPTH = 1.0f;  // a molecule nearer than this moves as if it were this far

// Whole steps for a distance in pixels, towards zero, so a drag back and forth comes back.
int stepsof(int pixels) { return pixels * DRAGTURNSTEPS / FRAMEWIDTH; }

void turnto(pointerstate& p, loopstate& state, int dx, int dy) {
  const int x = stepsof(dy) - p.turnedx;  // down turns as 8 does: the near side down
  const int y = stepsof(dx) - p.turnedy;  // right turns as 6 does: the near side right
  if (x == 0 && y == 0) return;
  turnsteps(state.molecule, x, y);
  p.turnedx += x;
  p.turnedy += y;
  state.framestale = true;
}

// The screen's move (x right, y up, in scene units at the molecule's depth) along the molecule's
// own axes: the aligned stage's turns about x, y and z undone in the opposite order.
void movealongscreen(loopstate& state, float sx, float sy) {
  const shape3D& atom = state.molecule.atoms[0];  // every atom turns by the same angles
  const int ix = lookupindex(atom.anglex), iy = lookupindex(atom.angley);
  const int iz = lookupindex(atom.anglez);
  const float cx = CosTable[ix], snx = SinTable[ix], cy = CosTable[iy], sny = SinTable[iy];
  const float cz = CosTable[iz], snz = SinTable[iz];
  const float x1 = sx * cz + sy * snz, y1 = -sx * snz + sy * cz, z1 = 0;
  const float x2 = x1 * cy + z1 * sny, z2 = -x1 * sny + z1 * cy;
  const float y3 = y1 * cx - z2 * snx, z3 = y1 * snx + z2 * cx;
  state.molecule.translateall(x2, y3, z3);
}

// Pixels to scene units at the depth of the molecule's centre, as the last frame placed it.
void moveby(loopstate& state, int dx, int dy) {
  const molecule3D& m = state.molecule;
  if (m.nbatoms == 0 || (dx == 0 && dy == 0)) return;
  double depth = 0;
  for (int i = 0; i < m.nbatoms; i++) depth += m.atoms[i].alignedorigin.z;
  depth /= m.nbatoms;
  if (!(depth > NEARESTDEPTH)) depth = NEARESTDEPTH;
  const float unitsperpixel = static_cast<float>(depth) / FOCALFACTOR;
  movealongscreen(state, dx * unitsperpixel, -dy * unitsperpixel);
  state.framestale = true;
}

void pick(loopstate& state, int x, int y) {
  const int n = (state.scenes.findatom ? state.scenes.findatom(state.molecule, x, y)
                                       : findatomat(state.molecule, x, y)) +
                1;
  if (n == state.selectedatom) return;
  selectatom(state, n);
  state.framestale = true;
}

void turnwheel(loopstate& state, int notches) {
  for (; notches > 0; notches--) executecommand(state, '-');
  for (; notches < 0; notches++) executecommand(state, '+');
}

// A press starts a drag from where it happened, which may lie before this reading.
void startdrag(pointerstate& p, const mousereading& r) {
  const bool leftdown = r.left && !p.last.left;
  const bool otherdown = (r.right && !p.last.right) || (r.middle && !p.last.middle);
  if (!leftdown && !otherdown) return;
  p.drag = leftdown ? DRAGTURN : DRAGMOVE;
  p.pressx = p.movedx = r.pressx;
  p.pressy = p.movedy = r.pressy;
  p.moved = false;
  p.turnedx = 0;
  p.turnedy = 0;
}

}  // namespace

void pointerstep(pointerstate& p, loopstate& state, const mousereading& r) {
  if (!p.started) {
    p.started = true;
    p.last = r;
  }
  if (r.wheel != p.last.wheel) {
    turnwheel(state, r.wheel - p.last.wheel);
    state.framestale = true;
  }
  if (p.drag == DRAGNONE) startdrag(p, r);
  if (p.drag == DRAGTURN) {
    const int dx = r.x - p.pressx, dy = r.y - p.pressy;
    if (!p.moved && (std::abs(dx) > CLICKSLOP || std::abs(dy) > CLICKSLOP)) p.moved = true;
    if (p.moved) turnto(p, state, dx, dy);
    if (!r.left) {
      if (!p.moved) pick(state, p.pressx, p.pressy);
      p.drag = DRAGNONE;
    }
  } else if (p.drag == DRAGMOVE) {
    moveby(state, r.x - p.movedx, r.y - p.movedy);
    p.movedx = r.x;
    p.movedy = r.y;
    if (!r.right && !r.middle) p.drag = DRAGNONE;
  }
  p.last = r;
}
