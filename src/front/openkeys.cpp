// The table of molspin-open's own keys; each action is a named function of one step.
#include "front/openkeys.h"

#include <allegro.h>

#include <algorithm>
#include <cstdio>

#include "app/commands.h"
#include "app/frameloop.h"
#include "chemistry/printabletext.h"
#include "front/keycard.h"
#include "front/picturefile.h"
#include "front/viewkeys.h"
#include "geometry/frame.h"
#include "lit/litscene.h"
#include "platform/keycodes.h"
#include "platform/startpicture.h"

namespace {

void savewith(openview& view, BITMAP* picture) {
  std::string line;
  const bool saved =
      savepicture(picture, "", view.scenes.records[view.state.currentmolecule].name, line);
  std::fprintf(saved ? stdout : stderr, "%s\n", makeprintable(line).c_str());
  std::fflush(saved ? stdout : stderr);
}

// What the screen shows is the frame last copied to it, status line and all.
void savewindow(openview& view) {
  savewith(view, view.copy.shown != nullptr ? view.copy.shown : view.buffer);
}

// The frame drawn anew, status line and all, into a bitmap BIGPICTURESCALE times the window's
// size (less where that would pass MAXBIGPICTURESIDE), then the frame set back; the loop redraws
// the window after every key, so picking sees the window's frame again. A lit picture is drawn
// anti-aliased at 24 bits, its marks and bands packed for that depth; the molspin scheme's at the
// window's depth, as before.
void savebigwindow(openview& view) {
  const int width = FRAMEWIDTH, height = FRAMEHEIGHT;
  const int scale =
      std::max(1, std::min(BIGPICTURESCALE, MAXBIGPICTURESIDE / std::max(width, height)));
  const int windowdepth = get_color_depth();
  const bool lit = view.scenes.view.drawslit(view.state.molecule);
  setframesize(width * scale, height * scale);
  if (lit) set_color_depth(LITPICTUREDEPTH);
  BITMAP* big = create_bitmap(FRAMEWIDTH, FRAMEHEIGHT);
  if (big != nullptr) {
    drawsceneframe(view.scenes.source, view.state.molecule, big);
    view.scenes.source.drawover(big);
  }
  set_color_depth(windowdepth);
  setframesize(width, height);
  if (big == nullptr) {
    std::fprintf(stderr, "molspin-open: no memory for a picture %d times the window's size\n",
                 scale);
    return;
  }
  savewith(view, big);
  destroy_bitmap(big);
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

void showprevious(openview& view) { previousmolecule(view.state); }

// clang-format off
const openkey OpenKeys[] = {
    {KEYBACKSPACE, 0,          showprevious},
    {LABELKEY,    0,           cyclelabels},
    {SPINKEY,     0,           togglespin},
    {PICTUREKEY,  0,           savewindow},
    {BIGPICTUREKEY, 0,         savebigwindow},
    {STYLEKEY,    0,           cyclestyle},
    {COLOURKEY,   0,           cyclecolours},
    {WATERKEY,    0,           togglewaters},
    {HYDROGENKEY, 0,           togglehydrogens},
    {DEPTHCUEKEY, 0,           toggledepthcue},
    {FIRSTVIEWKEY, 0,          restorefirstview},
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

std::vector<int> listopenkeys() {
  std::vector<int> keys;
  for (const openkey& row : OpenKeys)
    keys.push_back(row.character != 0 ? row.character : row.key << 8);
  return keys;
}
