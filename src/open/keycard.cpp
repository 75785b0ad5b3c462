// The card is loaded on the first h, into a bitmap of its own, and copied to the screen.
#include "open/keycard.h"

#include <allegro.h>
#include <unistd.h>

#include "platform/keyqueue.h"
#include "platform/retrace.h"
#include "platform/window.h"

namespace {

const char* const KEYCARDFILE = "keyb.bmp";

std::string findprogramfolder() {
  char path[4096];
  const ssize_t nb = readlink("/proc/self/exe", path, sizeof path - 1);
  if (nb <= 0) return "";
  std::string folder(path, nb);
  return folder.substr(0, folder.find_last_of('/') + 1);
}

}  // namespace

bool iskeycardkey(int keycode) { return (keycode & 0xFF) == 'h' || (keycode >> 8) == KEY_F1; }

std::string findkeycard() {
  const std::string folder = findprogramfolder();
  const std::string candidates[] = {folder + KEYCARDFILE, folder + "../lib/molspin/" + KEYCARDFILE};
  for (const std::string& candidate : candidates)
    if (!folder.empty() && access(candidate.c_str(), R_OK) == 0) return candidate;
  return KEYCARDFILE;
}

void showkeycard(BITMAP* card, screencopy& copy) {
  showframe(card, copy);
  while (!keywaiting()) {
    if (closerequested()) return;
    waitretrace();
  }
  takekey();
}
