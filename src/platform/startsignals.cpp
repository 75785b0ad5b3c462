// The library's emergency handlers give way to the dispositions the program started with.
#include "platform/startsignals.h"

#include <pthread.h>

#include <csignal>

namespace {

// clang-format off
// Every signal the library's X11 system driver takes over in allegro_init, and HUP, which ends
// the program like TERM.
const int Signals[] = {
    SIGTERM, SIGINT, SIGHUP, SIGQUIT,
    SIGSEGV, SIGABRT, SIGFPE, SIGILL,
};
// clang-format on

const int NBSIGNALS = sizeof Signals / sizeof Signals[0];
const int NBFROMOUTSIDE = 4;  // the first four rows: TERM, INT, HUP and QUIT

struct sigaction startactions[NBSIGNALS];

// The signals that end or stop the program from outside: held back while the library starts,
// when its own handlers are in place, so they arrive only once the start dispositions are back.
sigset_t fromoutside() {
  sigset_t set;
  sigemptyset(&set);
  for (int i = 0; i < NBFROMOUTSIDE; i++) sigaddset(&set, Signals[i]);
  return set;
}

}  // namespace

void notestartsignals() {
  for (int i = 0; i < NBSIGNALS; i++) sigaction(Signals[i], nullptr, &startactions[i]);
  const sigset_t held = fromoutside();
  pthread_sigmask(SIG_BLOCK, &held, nullptr);  // the library's threads start with them held too
}

void restorestartsignals() {
  for (int i = 0; i < NBSIGNALS; i++) sigaction(Signals[i], &startactions[i], nullptr);
  const sigset_t held = fromoutside();
  pthread_sigmask(SIG_UNBLOCK, &held, nullptr);
}

void ignorebrokenpipes() { signal(SIGPIPE, SIG_IGN); }
