// One frame at a time, so the receiver has each molecule while the next one is read.
#include "chemistry/framestream.h"

#include "chemistry/moleculewire.h"

namespace {

void sendframe(const std::function<void(const std::string&)>& send, char tag,
               const std::string& payload) {
  std::string frame;
  appendframe(frame, tag, payload);
  send(frame);
}

}  // namespace

void streamframes(const childstep& steps, const std::function<void(const std::string&)>& send) {
  readreport report;
  chemicalmolecule molecule;
  for (;;) {
    std::string reason;
    const readstatus status = steps(molecule, report, reason);
    sendframe(send, WIRE_REPORT, encodereport(report));
    if (status == READ_MOLECULE) {
      sendframe(send, WIRE_MOLECULE, encodemolecule(molecule));
    } else {
      if (status == READ_END) sendframe(send, WIRE_END, "");
      if (status == READ_FAILED) sendframe(send, WIRE_FAILED, reason);
      return;
    }
  }
}
