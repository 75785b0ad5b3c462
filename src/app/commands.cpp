// Key commands: a table of character commands, a table of arrow keys, and the three
// commands that change the molecule itself.
#include "app/commands.h"

#include <iterator>

#include "app/selection.h"
#include "app/shapetoggle.h"
#include "geometry/camera.h"
#include "platform/keycodes.h"

namespace {

const float MOVESTEPZ = 50.0f;
const float MOVESTEPXY = 10.0f;
const int CAMERASTEP = 50;

enum commandkind {
  TOGGLESHAPES,
  TOGGLESELECTION,
  NEXTMOLECULE,
  SELECTPREVIOUS,
  SELECTNEXT,
  TRANSLATE,
  CAMERA,
  ROTATE
};

struct charactercommand {
  int character;
  commandkind kind;
  float x, y, z;  // the turn, move or camera step along each axis
};

// clang-format off
const charactercommand CharacterCommands[] = {
    {KEYTAB, TOGGLESHAPES, 0, 0, 0},
    {KEYENTER, TOGGLESELECTION, 0, 0, 0},
    {KEYSPACE, NEXTMOLECULE, 0, 0, 0},
    {'*', TRANSLATE, 0, 0, -MOVESTEPZ},
    {'+', CAMERA, 0, 0, +CAMERASTEP},
    {'-', CAMERA, 0, 0, -CAMERASTEP},
    {'.', ROTATE, 0, 0, +TURNSTEP},
    {'/', TRANSLATE, 0, 0, +MOVESTEPZ},
    {'0', ROTATE, 0, 0, -TURNSTEP},
    {'1', ROTATE, -TURNSTEP, -TURNSTEP, 0},
    {'2', ROTATE, -TURNSTEP, 0, 0},
    {'3', ROTATE, -TURNSTEP, +TURNSTEP, 0},
    {'4', ROTATE, 0, -TURNSTEP, 0},
    {'5', ROTATE, +TURNSTEP, +TURNSTEP, +TURNSTEP},
    {'6', ROTATE, 0, +TURNSTEP, 0},
    {'7', ROTATE, +TURNSTEP, -TURNSTEP, 0},
    {'8', ROTATE, +TURNSTEP, 0, 0},
    {'9', ROTATE, +TURNSTEP, +TURNSTEP, 0},
    {'a', SELECTPREVIOUS, 0, 0, 0},
    {'f', TRANSLATE, -MOVESTEPXY, 0, 0},
    {'g', TRANSLATE, +MOVESTEPXY, 0, 0},
    {'i', CAMERA, 0, +CAMERASTEP, 0},
    {'j', CAMERA, -CAMERASTEP, 0, 0},
    {'k', CAMERA, +CAMERASTEP, 0, 0},
    {'m', CAMERA, 0, -CAMERASTEP, 0},
    {'s', SELECTNEXT, 0, 0, 0},
    {'t', TRANSLATE, 0, +MOVESTEPXY, 0},
    {'v', TRANSLATE, 0, -MOVESTEPXY, 0},
};
// clang-format on

const int QuitCharacters[] = {'q', 'Q', KEYESCAPE};

// The library's own key codes for the arrows; the PC scancodes mean other keys here.
struct arrowcommand {
  int key;
  int camerax, cameray;
};

const arrowcommand ArrowCommands[] = {
    {KEYNUMBERLEFT, -CAMERASTEP, 0},
    {KEYNUMBERRIGHT, +CAMERASTEP, 0},
    {KEYNUMBERUP, 0, +CAMERASTEP},
    {KEYNUMBERDOWN, 0, -CAMERASTEP},
};

// With Num Lock off the pad's keys come with no character; each stands for what is printed on it.
struct padkey {
  int key;
  int character;
};

// clang-format off
const padkey PadKeys[] = {
    {KEYNUMBER0PAD,   '0'},
    {KEYNUMBER1PAD,   '1'},
    {KEYNUMBER2PAD,   '2'},
    {KEYNUMBER3PAD,   '3'},
    {KEYNUMBER4PAD,   '4'},
    {KEYNUMBER5PAD,   '5'},
    {KEYNUMBER6PAD,   '6'},
    {KEYNUMBER7PAD,   '7'},
    {KEYNUMBER8PAD,   '8'},
    {KEYNUMBER9PAD,   '9'},
    {KEYNUMBERDELPAD, '.'},
};
// clang-format on

// The code's character, or for a pad key that has none the one printed on the key.
int characterof(int keycode) {
  const int character = keycode & 0xFF;
  if (character != 0) return character;
  const int key = keycode >> 8;
  for (const padkey& pad : PadKeys)
    if (pad.key == key) return pad.character;
  return 0;
}

void movecamera(int dx, int dy, int dz) {
  XFIXFACTOR += dx;
  YFIXFACTOR += dy;
  ZFIXFACTOR += dz;
}

void clearmolecule(loopstate& state) {
  state.selectedatom = 0;
  resetcamera();
  state.molecule.destroyatoms();
  state.molecule.destroymolecule();
}

// The new atoms start unturned; every scene sets its own camera distance. While the source is
// still reading the next scene, this one stays as it is until stepwhenread.
void nextmolecule(loopstate& state) {
  state.nextwaiting = state.scenes.readbeyond && !state.scenes.readbeyond(state.currentmolecule);
  if (state.nextwaiting) return;
  clearmolecule(state);
  state.currentmolecule++;
  if (state.currentmolecule >= state.scenes.nbscenes) state.currentmolecule = 0;
  state.scenes.buildsceneandcamera(state.molecule, state.currentmolecule);
}

void runcharacter(loopstate& state, const charactercommand& command) {
  switch (command.kind) {
    case TOGGLESHAPES: toggleshapes(state.molecule); break;
    case TOGGLESELECTION: toggleselection(state); break;
    case NEXTMOLECULE: nextmolecule(state); break;
    case SELECTPREVIOUS: selectprevious(state); break;
    case SELECTNEXT: selectnext(state); break;
    case TRANSLATE: state.molecule.translateall(command.x, command.y, command.z); break;
    case CAMERA:
      movecamera(static_cast<int>(command.x), static_cast<int>(command.y),
                 static_cast<int>(command.z));
      break;
    case ROTATE: state.molecule.rotateall(command.x, command.y, command.z); break;
  }
}

}  // namespace

bool stepwhenread(loopstate& state) {
  if (!state.nextwaiting) return false;
  nextmolecule(state);
  return !state.nextwaiting;
}

bool isquitkey(int keycode) {
  const int character = keycode & 0xFF;
  for (int quit : QuitCharacters)
    if (character == quit) return true;
  return false;
}

std::vector<int> listcommandkeys() {
  std::vector<int> keys(std::begin(QuitCharacters), std::end(QuitCharacters));
  for (const charactercommand& command : CharacterCommands) keys.push_back(command.character);
  for (const arrowcommand& arrow : ArrowCommands) keys.push_back(arrow.key << 8);
  return keys;
}

void previousmolecule(loopstate& state) {
  state.nextwaiting = false;  // stepping back drops a space bar still waiting
  clearmolecule(state);
  state.currentmolecule =
      state.currentmolecule > 0 ? state.currentmolecule - 1 : state.scenes.nbscenes - 1;
  state.scenes.buildsceneandcamera(state.molecule, state.currentmolecule);
}

bool isturnkey(int keycode) {
  const int character = characterof(keycode);
  for (const charactercommand& command : CharacterCommands)
    if (command.character == character && command.kind == ROTATE) return true;
  return false;
}

void executecommand(loopstate& state, int keycode) {
  const int character = characterof(keycode);
  for (const charactercommand& command : CharacterCommands)
    if (command.character == character) runcharacter(state, command);
  const int key = keycode >> 8;
  for (const arrowcommand& arrow : ArrowCommands)
    if (arrow.key == key) movecamera(arrow.camerax, arrow.cameray, 0);
}
