// Report lines: one per bad input, one for a good file's warnings, one for a note.
#include "front/openreport.h"

#include <cstdio>

#include "chemistry/printabletext.h"

// The parts are joined first, so file names and reader messages are made printable along with the
// rest.
std::string formatreportline(const std::string& name, const std::string& text) {
  return makeprintable("molspin-open: " + name + ": " + text);
}

std::string formatwarnings(const readreport& report) {
  if (report.nbwarnings == 0) return "";
  if (report.nbwarnings == 1) return "1 warning: " + report.firstwarning;
  return std::to_string(report.nbwarnings) + " warnings, first: " + report.firstwarning;
}

std::string formatfailure(const std::string& reason, const readreport& report) {
  // When the reason quotes the first warning, the count of the others is dropped too.
  if (report.nbwarnings == 0 || reason.find(report.firstwarning) != std::string::npos)
    return reason;
  return reason + "; " + formatwarnings(report);
}

std::string formattimeout(double seconds) {
  // %g drops trailing zeros, so 20.0 reads "20 s" and 0.5 reads "0.5 s"; its six significant
  // digits fit well within the buffer.
  char text[64];
  std::snprintf(text, sizeof text, "timed out after %g s", seconds);
  return text;
}
