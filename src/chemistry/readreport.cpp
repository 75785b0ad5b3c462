// Keeping a file's warnings down to a count and the first one.
#include "chemistry/readreport.h"

namespace {

// Toolkit messages come framed in banner lines over several lines: keep the words only.
std::string flattenmessage(const std::string& text) {
  std::string flat;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    size_t first = line.find_first_not_of(" \t\r=*");
    if (first != std::string::npos && line.compare(first, 8, "WARNING:") == 0)
      first = line.find_first_not_of(" \t", first + 8);
    if (first != std::string::npos && line.find("Open Babel") == std::string::npos) {
      size_t last = line.find_last_not_of(" \t\r");
      if (!flat.empty()) flat += ' ';
      flat += line.substr(first, last - first + 1);
    }
    start = end + 1;
  }
  return flat;
}

}  // namespace

void readreport::addwarning(const std::string& text) {
  nbwarnings++;
  if (firstwarning.empty()) firstwarning = flattenmessage(text);
}
