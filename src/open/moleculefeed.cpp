// Files are started in order only when the one before is over; SMILES are built in this process.
#include "open/moleculefeed.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cmath>

#include "chemistry/smilesbuilder.h"
#include "open/openreport.h"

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
      errors(errorstream) {}

moleculefeed::~moleculefeed() { stop(); }

void moleculefeed::say(const std::string& text) {
  std::fprintf(errors, "%s\n",
               formatreportline(reportname.empty() ? name : reportname, text).c_str());
  std::fflush(errors);
}

void moleculefeed::sayreport(bool warnings) {
  if (!notesaid && !reader.report.note.empty()) {
    say(reader.report.note);
    notesaid = true;
  }
  if (warnings && reader.report.nbwarnings > 0) say(formatwarnings(reader.report));
}

void moleculefeed::endfile(const std::string& reason) {
  if (!reason.empty()) say(reason);
  // A reader that failed on its only warning has said it already.
  const bool repeated = reader.report.nbwarnings == 1 && reader.report.firstwarning == reason;
  sayreport(!repeated);
  reader.stop();
  reading = false;
}

void moleculefeed::stop() {
  if (reading) endfile("");
}

// Starts the next input; true when it was a SMILES that gave the molecule at once.
bool moleculefeed::startinput(chemicalmolecule& molecule) {
  const openinput& input = inputs[nextinput++];
  name = input.text;
  reportname = input.reportname;
  nbfromcurrent = 0;
  notesaid = false;
  if (input.smiles) {
    std::string reason;
    if (!buildfromsmiles(input.text, molecule, reason)) {
      say(reason);
      return false;
    }
    nbfromcurrent = 1;
    nbgiven++;
    return true;
  }
  reader.report = readreport();
  if (!reader.open(input.text, format, timeout)) {
    say(reader.reason);
    return false;
  }
  reading = true;
  deadline = std::chrono::steady_clock::now() +
             std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                 std::chrono::duration<double>(timeout));
  return false;
}

feedstatus moleculefeed::take(chemicalmolecule& molecule, int waitms) {
  const auto waitend =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(waitms, 0));
  for (;;) {
    if (!reading) {
      if (nextinput >= inputs.size()) return FEED_END;
      if (startinput(molecule)) return FEED_MOLECULE;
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
