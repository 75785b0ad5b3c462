// A byte starts a character unless it is a continuation byte, 10xxxxxx.
#include "front/utf8text.h"

namespace {

bool startscharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

}  // namespace

int countcharacters(const std::string& text) {
  int n = 0;
  for (const char c : text)
    if (startscharacter(c)) n++;
  return n;
}

std::string cutcharacters(const std::string& text, int n) {
  size_t end = 0;
  for (int seen = 0; end < text.size(); end++)
    if (startscharacter(text[end]) && seen++ == n) break;
  return text.substr(0, end);
}
