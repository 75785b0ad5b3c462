// Prints the keys both programs answer, from their key tables, one a line: the program
// ("molspin" for the viewer's commands, "molspin-open" for the keys molspin-open adds) and the
// key's name as the docs write it.
#include <cstdio>
#include <string>

#include "app/commands.h"
#include "front/openkeys.h"
#include "platform/keycodes.h"

namespace {

struct keyname {
  int code;
  const char* name;
};

// The keys without a printable character of their own, by the names the docs give them.
// clang-format off
const keyname KeyNames[] = {
    {KEYBACKSPACE,          "Backspace"},
    {KEYTAB,                "Tab"},
    {KEYENTER,              "Enter"},
    {KEYESCAPE,             "Esc"},
    {KEYSPACE,              "space"},
    {KEYNUMBERLEFT << 8,    "left"},
    {KEYNUMBERRIGHT << 8,   "right"},
    {KEYNUMBERUP << 8,      "up"},
    {KEYNUMBERDOWN << 8,    "down"},
    {KEYNUMBERF1 << 8,      "F1"},
};
// clang-format on

std::string nameof(int code) {
  for (const keyname& key : KeyNames)
    if (key.code == code) return key.name;
  if (code > KEYSPACE && code < 0x7F) return std::string(1, static_cast<char>(code));
  return "unnamed-" + std::to_string(code);  // a key the docs cannot name: the check fails on it
}

void printkeys(const char* program, const std::vector<int>& codes) {
  for (int code : codes) std::printf("%s %s\n", program, nameof(code).c_str());
}

}  // namespace

int main() {
  printkeys("molspin", listcommandkeys());
  printkeys("molspin-open", listopenkeys());
  return 0;
}
