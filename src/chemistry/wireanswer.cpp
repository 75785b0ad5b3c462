// A report frame only updates the report; every other frame ends the search.
#include "chemistry/wireanswer.h"

#include "chemistry/moleculewire.h"

// Only a report that decodes keeps the loop going. The first other frame sets status and returns
// at once, so a frame queued behind it stays in pending for the next call.
bool takewireanswer(std::string& pending, chemicalmolecule& molecule, readreport& report,
                    readstatus& status, std::string& why) {
  char tag;
  std::string payload;
  while (takeframe(pending, tag, payload)) {
    if (tag == WIRE_REPORT && decodereport(payload, report)) continue;
    if (tag == WIRE_MOLECULE && decodemolecule(payload, molecule)) {
      status = READ_MOLECULE;
    } else if (tag == WIRE_END) {
      status = READ_END;
    } else {
      // Only a WIRE_FAILED payload is a reason to pass on; an unknown tag or undecodable payload
      // gets the fixed text.
      status = READ_FAILED;
      why = tag == WIRE_FAILED ? payload : "damaged answer from the reader";
    }
    return true;
  }
  return false;
}
