// A name, title or reason may hold any byte; what is printed of it holds none a terminal obeys.
#include "chemistry/printabletext.h"

#include <cstdio>

namespace {

bool iscontrol(unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7F; }

// The second byte of a two-byte UTF-8 sequence C2 80..C2 9F: a C1 control.
bool isc1control(const std::string& text, size_t at) {
  return static_cast<unsigned char>(text[at]) == 0xC2 && at + 1 < text.size() &&
         static_cast<unsigned char>(text[at + 1]) >= 0x80 &&
         static_cast<unsigned char>(text[at + 1]) <= 0x9F;
}

void appendescape(std::string& out, unsigned char c) {
  switch (c) {
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    default:
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02x", c);
      out += escape;
  }
}

}  // namespace

std::string makeprintable(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); i++) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (isc1control(text, i)) {
      appendescape(out, c);
      appendescape(out, static_cast<unsigned char>(text[++i]));
    } else if (iscontrol(c)) {
      appendescape(out, c);
    } else {
      out += text[i];
    }
  }
  return out;
}
