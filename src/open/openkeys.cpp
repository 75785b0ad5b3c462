// The table of molspin-open's own keys; each action is a named function of one step.
#include "open/openkeys.h"

#include <cstdio>

#include "app/commands.h"
#include "open/keycard.h"
#include "open/picturefile.h"
#include "platform/keycodes.h"
#include "platform/startpicture.h"

namespace {

// What the screen shows is the frame last copied to it, status line and all.
void savewindow(openview& view) {
  std::string line;
  BITMAP* shown = view.copy.shown != nullptr ? view.copy.shown : view.buffer;
  const bool saved =
      savepicture(shown, "", view.scenes.records[view.state.currentmolecule].name, line);
  std::fprintf(saved ? stdout : stderr, "%s\n", line.c_str());
  std::fflush(saved ? stdout : stderr);
}

void showcard(openview& view) {
  if (view.card == nullptr) view.card = loadbackbuffer(findstartpicture().c_str());
  showkeycard(view.card, view.copy);
}

void togglespin(openview& view) {
  if (view.spin.on)
    view.spin.stop();
  else
    view.spin.start(readspinclock());
}

void cyclelabels(openview& view) {
  view.labels = nextlabelmode(view.labels, view.scenes.records[view.state.currentmolecule]);
}

// clang-format off
const openkey OpenKeys[] = {
    {LABELKEY,    0,           cyclelabels},
    {SPINKEY,     0,           togglespin},
    {PICTUREKEY,  0,           savewindow},
    {KEYCARDKEY,  0,           showcard},
    {0,           KEYNUMBERF1, showcard},
};
// clang-format on

bool matches(const openkey& row, int keycode) {
  if (row.character != 0) return (keycode & 0xFF) == row.character;
  return (keycode >> 8) == row.key;
}

}  // namespace

bool runopenkey(openview& view, int keycode) {
  if (isturnkey(keycode)) view.spin.stop();
  for (const openkey& row : OpenKeys)
    if (matches(row, keycode)) {
      row.action(view);
      return true;
    }
  return false;
}
