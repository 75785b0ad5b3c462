// Inputs are started in order only when the one before is over; SMILES are built by a reader too.
#include "front/moleculefeed.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cmath>

#include "front/openreport.h"

namespace {

int millisecondsuntil(std::chrono::steady_clock::time_point when) {
  const auto left =
      std::chrono::duration<double, std::milli>(when - std::chrono::steady_clock::now());
  return left.count() <= 0 ? 0 : static_cast<int>(std::ceil(left.count()));
}

}  // namespace

moleculefeed::moleculefeed(const openoptions& options, FILE* errorstream)
    : inputs(options.inputs),
      format(options.format),
      timeout(options.timeout),
      errors(errorstream) {
  reader.memorylimit = size_t(options.memorylimit) << 20;
}

moleculefeed::~moleculefeed() { stop(); }

void moleculefeed::say(const std::string& text) {
  std::fprintf(errors, "%s\n",
               formatreportline(reportname.empty() ? name : reportname, text).c_str());
  std::fflush(errors);
}

void moleculefeed::sayreport(bool warnings) {
  const std::string& note = reader.report.note;
  if (!note.empty() && notessaid.insert(note).second) say(note);
  if (warnings && reader.report.nbwarnings > 0) say(formatwarnings(reader.report));
}

// A file that fails gets one line, its warnings folded in; a good one its warnings, if any.
void moleculefeed::endfile(const std::string& reason) {
  sayreport(reason.empty());
  if (!reason.empty()) say(formatfailure(reason, reader.report));
  reader.stop();
  reading = false;
}

void moleculefeed::stop() {
  if (reading) endfile("");
}

// Starts the reader of the next input: a file, or a SMILES string to build.
void moleculefeed::startinput() {
  const openinput& input = inputs[nextinput++];
  name = input.text;
  reportname = input.reportname;
  nbfromcurrent = 0;
  reader.report = readreport();
  const bool started = input.smiles ? reader.opensmiles(input.text, timeout)
                                    : reader.open(input.text, format, timeout);
  if (!started) {
    say(reader.reason);
    return;
  }
  reading = true;
  deadline = std::chrono::steady_clock::now() +
             std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                 std::chrono::duration<double>(timeout));
}

feedstatus moleculefeed::take(chemicalmolecule& molecule, int waitms) {
  const auto waitend =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(waitms, 0));
  for (;;) {
    if (!reading) {
      if (nextinput >= inputs.size()) return FEED_END;
      startinput();
      continue;
    }
    // Frames already received, or a closed pipe, are for readnext at once; otherwise the pipe is
    // watched until the wait or the file's time limit runs out, whichever comes first.
    bool ready = !reader.pending.empty() || reader.fd < 0;
    if (!ready) {
      int ms = millisecondsuntil(deadline);
      if (waitms >= 0) ms = std::min(ms, millisecondsuntil(waitend));
      pollfd watched{reader.fd, POLLIN, 0};
      const int nb = poll(&watched, 1, ms);
      if (nb < 0 && errno == EINTR) continue;
      ready = nb != 0;
      if (!ready) {
        if (millisecondsuntil(deadline) == 0) {
          endfile(formattimeout(timeout));
          continue;
        }
        if (waitms >= 0 && millisecondsuntil(waitend) == 0) return FEED_WAITING;
        continue;
      }
    }
    const readstatus status = reader.readnext(molecule);
    if (status == READ_MOLECULE) {
      nbfromcurrent++;
      nbgiven++;
      deadline = std::chrono::steady_clock::now() +
                 std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                     std::chrono::duration<double>(timeout));
      sayreport(false);
      if (inputs[nextinput - 1].firstonly) endfile("");
      return FEED_MOLECULE;
    }
    if (status == READ_END)
      endfile(nbfromcurrent == 0 ? "no molecules" : "");
    else
      endfile(reader.reason);
  }
}
