// childreader's calls for the page: each input is read by the page's script in a Web Worker of
// its own, which hands the reader's frames (chemistry/moleculewire.h) back as they come. The
// feed keeps the time limit as on the desktop: an empty pipe stands for a reader still at work,
// so its wait runs out and stop ends the worker.
#include <emscripten.h>
#include <unistd.h>

#include "chemistry/childreader.h"
#include "chemistry/moleculewire.h"
#include "chemistry/wireanswer.h"

namespace {

childreader* Reading = nullptr;  // the reader whose worker runs, if any
int Generation = 0;              // the worker's number: frames of an ended one are dropped
int Idlewrite = -1;              // the write end of the reader's empty pipe
std::string Arriving;            // bytes handed over that make no whole frame yet
std::string Held;                // report frames waiting for the molecule or the end they go with

// clang-format off
EM_JS(void, startworker, (int generation, const char* text, int smiles, double seconds), {
  Module.startreader(generation, UTF8ToString(text), smiles !== 0, seconds);
});
EM_JS(void, endworker, (int generation), { Module.endreader(generation); });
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
  Idlewrite = ends[1];
  Reading = &reader;
  Arriving.clear();
  Held.clear();
  startworker(++Generation, text.c_str(), smiles ? 1 : 0, timeout);
  return true;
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

// The feed asks only when frames are pending, a molecule or the end among them: the pipe never
// becomes readable.
readstatus childreader::readnext(chemicalmolecule& molecule) {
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
  if (Reading == this) {
    endworker(Generation);
    Reading = nullptr;
    close(Idlewrite);
    Idlewrite = -1;
  }
  if (fd >= 0) close(fd);
  fd = -1;
  pending.clear();
}

childreader::~childreader() { stop(); }

// The worker's bytes, from the page's script: whole frames join the reader's pending ones.
extern "C" EMSCRIPTEN_KEEPALIVE void pagereaderbytes(int generation, const char* bytes,
                                                     int length) {
  if (Reading == nullptr || generation != Generation) return;
  Arriving.append(bytes, static_cast<size_t>(length));
  char tag;
  std::string payload;
  while (takeframe(Arriving, tag, payload)) appendframe(Reading->pending, tag, payload);
}

// The worker stopped before its end (a toolkit's abort): the reason the feed says, as a frame
// after the ones it gave.
extern "C" EMSCRIPTEN_KEEPALIVE void pagereaderstopped(int generation, const char* reason) {
  if (Reading == nullptr || generation != Generation) return;
  Reading->pending += Held;
  Held.clear();
  appendframe(Reading->pending, WIRE_FAILED, reason);
}
