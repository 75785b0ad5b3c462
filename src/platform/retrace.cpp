// Stands in for a retrace the X11 back end cannot wait for, without keeping a core busy.
#include "platform/retrace.h"

#include <allegro.h>

#include <cerrno>
#include <ctime>

#include "platform/inputpump.h"

namespace {

const long NANOSECONDS = 1000000000L;
long period = NANOSECONDS / RETRACEHZ;

long long now() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * NANOSECONDS + t.tv_nsec;
}

void sleepuntil(long long deadline) {
  timespec t;
  t.tv_sec = static_cast<time_t>(deadline / NANOSECONDS);
  t.tv_nsec = static_cast<long>(deadline % NANOSECONDS);
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
  }
}

long long nexttick = 0;

// The next tick of the clock: a tick already passed (the first call, or a frame that fell
// behind) is the tick itself, and later ones follow it.
void sleeptonexttick(long long after) {
  nexttick += period;
  if (nexttick < after) {
    nexttick = after;
    return;
  }
  sleepuntil(nexttick);
}

}  // namespace

void setretracerate(int hz) { period = NANOSECONDS / hz; }

void waitretrace() {
  const long long before = now();
  vsync();  // flushes the X connection; waits only where the driver knows a real retrace
  const long long after = now();
  if (after - before >= period / 2)  // a real wait happened: the display sets the pace
    nexttick = after + period;
  else
    sleeptonexttick(after);
  pumpinput();
}

// The retraces keep their rate whether or not a frame was shown at the last one.
void waittick() {
  sleeptonexttick(now());
  pumpinput();
}
