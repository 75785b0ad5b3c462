// The bytes a desktop reading child writes to its parent for one input, as they come down the
// pipe: other readers' frames are compared with them byte for byte.
// usage: wireframes FILE | wireframes --smiles SMILES   (the frames on standard output; exit
// status 3 when the child gives nothing for CHILDTIMEOUT seconds)
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "chemistry/childreader.h"

namespace {

// Copies the pipe to standard output until the child closes it; false if it stays silent too long.
bool copyframes(int fd) {
  char chunk[1 << 16];
  for (;;) {
    pollfd watched{fd, POLLIN, 0};
    const int ready = poll(&watched, 1, int(CHILDTIMEOUT * 1000));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    const ssize_t nb = read(fd, chunk, sizeof chunk);
    if (nb < 0 && errno == EINTR) continue;
    if (nb <= 0) return true;
    std::fwrite(chunk, 1, size_t(nb), stdout);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool smiles = argc == 3 && std::string(argv[1]) == "--smiles";
  if (argc != 2 && !smiles) {
    std::fprintf(stderr, "usage: wireframes FILE | wireframes --smiles SMILES\n");
    return 2;
  }
  childreader reader;
  const bool started = smiles ? reader.opensmiles(argv[2]) : reader.open(argv[1]);
  if (!started) {
    std::fprintf(stderr, "wireframes: %s\n", reader.reason.c_str());
    return 2;
  }
  const bool ended = copyframes(reader.fd);
  reader.stop();
  if (!ended)
    std::fprintf(stderr, "wireframes: %s: no frame for %g s\n", argv[argc - 1], CHILDTIMEOUT);
  return ended ? 0 : 3;
}
