// Report lines: one per bad input, one for a file's warnings, one for its note.
#include "open/openreport.h"

#include <cstdio>

std::string formatreportline(const std::string& name, const std::string& text) {
  return "molspin-open: " + name + ": " + text;
}

std::string formatwarnings(const readreport& report) {
  if (report.nbwarnings == 0) return "";
  if (report.nbwarnings == 1) return "1 warning: " + report.firstwarning;
  return std::to_string(report.nbwarnings) + " warnings, first: " + report.firstwarning;
}

std::string formattimeout(double seconds) {
  char text[64];
  // %g drops trailing zeros: 20 gives "20 s", 2.5 gives "2.5 s".
  std::snprintf(text, sizeof text, "timed out after %g s", seconds);
  return text;
}
