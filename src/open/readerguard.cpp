// Handlers that only kill and re-raise: safe whichever thread the signal lands on.
#include "open/readerguard.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "chemistry/childreader.h"

namespace {

void endwithreaders(int number) {
  killreaders();
  std::signal(number, SIG_DFL);
  std::raise(number);  // delivered once the handler returns, with the default action
}

}  // namespace

void fillstandarddescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; fd++)
    if (fcntl(fd, F_GETFD) < 0 && errno == EBADF) {
      // The lowest free number: fd itself, the ones below being open by now.
      if (open("/dev/null", O_RDWR) < 0) _exit(1);
    }
}

void guardreadersonsignals() {
  for (int number : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction current;
    if (sigaction(number, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
    struct sigaction ending = {};
    ending.sa_handler = endwithreaders;
    sigemptyset(&ending.sa_mask);
    sigaction(number, &ending, nullptr);
  }
}
