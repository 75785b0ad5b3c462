// childreader's calls for the page: each input is read by the page's script in a Web Worker of
// its own, which writes the reader's frames (chemistry/moleculewire.h) into a pipe of the
// module's file system as they come, each report with the molecule or the end it goes with. The
// feed then waits on the pipe and keeps the time limit as on the desktop; stop ends the worker.
// Nothing calls into the module for it while the module sleeps between frames.
#include <emscripten.h>
#include <poll.h>
#include <unistd.h>

#include "chemistry/childreader.h"
#include "chemistry/wireanswer.h"

namespace {

const size_t CHUNKSIZE = 65536;

int Writeend = -1;  // the pipe's end the page's script writes the reading worker's frames to

// clang-format off
EM_JS(void, startworker, (int writefd, const char* text, int smiles, double seconds), {
  Module.startreader(writefd, UTF8ToString(text), smiles !== 0, seconds);
});
EM_JS(void, endworker, (int writefd), { Module.endreader(writefd); });
// clang-format on

bool startreading(childreader& reader, const std::string& text, bool smiles, double timeout) {
  reader.stop();
  reader.path = text;
  reader.timeoutseconds = timeout;
  int ends[2];
  if (pipe(ends) != 0) {
    reader.reason = "no pipe for the reader";
    return false;
  }
  reader.fd = ends[0];
  Writeend = ends[1];
  startworker(Writeend, text.c_str(), smiles ? 1 : 0, timeout);
  return true;
}

// Everything the pipe holds now, never waiting.
void drainpipe(childreader& reader) {
  char chunk[CHUNKSIZE];
  pollfd watched{reader.fd, POLLIN, 0};
  while (poll(&watched, 1, 0) > 0) {
    const ssize_t nb = read(reader.fd, chunk, sizeof chunk);
    if (nb <= 0) return;
    reader.pending.append(chunk, static_cast<size_t>(nb));
  }
}

readstatus failreading(childreader& reader, const std::string& why) {
  reader.reason = why;
  reader.stop();
  return READ_FAILED;
}

}  // namespace

void killreaders() {}

bool childreader::open(const std::string& filepath, const std::string&, double timeout) {
  return startreading(*this, filepath, false, timeout);
}

bool childreader::opensmiles(const std::string& smiles, double timeout) {
  return startreading(*this, smiles, true, timeout);
}

// The feed asks when frames are pending or the pipe has some: the page writes each answer
// whole, so one is there.
readstatus childreader::readnext(chemicalmolecule& molecule) {
  if (fd >= 0) drainpipe(*this);
  readstatus status = READ_END;
  std::string why;
  if (!takewireanswer(pending, molecule, report, status, why))
    return fd < 0 ? READ_END : failreading(*this, "reader lost");
  if (status == READ_FAILED) return failreading(*this, why);
  if (status == READ_MOLECULE) nbread++;
  if (status == READ_END) stop();
  return status;
}

void childreader::stop() {
  if (fd >= 0) {
    endworker(Writeend);
    close(Writeend);
    close(fd);
    Writeend = -1;
  }
  fd = -1;
  pending.clear();
}

childreader::~childreader() { stop(); }
