// The retrace clock in the page: the loop sleeps until the browser's first animation frame at
// which the clock's next tick is due. Frames are then shown at the display's refresh, the loop
// keeps the clock's rate on a display of any rate (two ticks in a frame on a slow one, frames
// without a tick on a fast one), and a hidden tab, which is given no animation frames, runs
// nothing at all.
#include "platform/retrace.h"

#include <emscripten.h>

#include "web/pagehooks.h"

namespace {

double period = 1000.0 / RETRACEHZ;  // milliseconds of the browser's clock
double nexttick = 0;

// clang-format off
EM_ASYNC_JS(void, sleepuntilframe, (double due), {
  await new Promise(function(wake) {
    function frame() {
      if (performance.now() >= due) wake(); else requestAnimationFrame(frame);
    }
    requestAnimationFrame(frame);
  });
});
// clang-format on

// As on the desktop, a tick already passed (the first, or one a slow frame or a hidden tab
// missed) is taken at once and the ticks go on from it: the loop never races to catch up.
void sleeptonexttick() {
  const double now = emscripten_get_now();
  nexttick += period;
  if (nexttick < now)
    nexttick = now;
  else
    sleepuntilframe(nexttick);
  noteloopstep();
}

}  // namespace

void setretracerate(int hz) { period = 1000.0 / hz; }

void waitretrace() { sleeptonexttick(); }

void waittick() { sleeptonexttick(); }
