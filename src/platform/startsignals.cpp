// The library's emergency handlers give way to the dispositions the program started with.
#include "platform/startsignals.h"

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

struct sigaction startactions[NBSIGNALS];

}  // namespace

void notestartsignals() {
  for (int i = 0; i < NBSIGNALS; i++) sigaction(Signals[i], nullptr, &startactions[i]);
}

void restorestartsignals() {
  for (int i = 0; i < NBSIGNALS; i++) sigaction(Signals[i], &startactions[i], nullptr);
}
