// What must hold after every key of any key sequence: shared by the key storm test and the fuzzer.
#ifndef MOLSPIN_FUZZ_STORMCHECK_H
#define MOLSPIN_FUZZ_STORMCHECK_H

#include <allegro.h>

#include <string>

#include "app/loopstate.h"
#include "app/selection.h"
#include "geometry/camera.h"
#include "geometry/shape3D.h"
#include "molecule/catalogue.h"
#include "molecule/molecule3D.h"
#include "shapes/letters.h"

// The 28 command characters and the four arrows, by the library's own key codes.
// clang-format off
const int CommandKeys[] = {
    9, 13, ' ', '*', '+', '-', '.', '/',
    '0', '1', '2', '3', '4', '5', '6', '7', '8', '9',
    'a', 'f', 'g', 'i', 'j', 'k', 'm', 's', 't', 'v',
    KEY_LEFT << 8, KEY_RIGHT << 8, KEY_UP << 8, KEY_DOWN << 8,
};
// clang-format on
const int NBCOMMANDKEYS = sizeof(CommandKeys) / sizeof(CommandKeys[0]);

// What joystick buttons B1 and B2 inject.
const int JoystickCodes[] = {9, 32};

// The loop leaves on these characters before any command runs.
inline bool isquitcode(int keycode) {
  const int character = keycode & 0xFF;
  return character == 'q' || character == 'Q' || character == 0x1B;
}

// Camera moves of the keys, written out again from the key table so that a wrong row shows.
struct cameramove {
  int code;  // a character, or an arrow's key code shifted into the key byte
  int dx, dy, dz;
};

// clang-format off
const cameramove CameraMoves[] = {
    // code            x    y    z
    {'+',               0,   0,  50},
    {'-',               0,   0, -50},
    {'i',               0,  50,   0},
    {'m',               0, -50,   0},
    {'j',             -50,   0,   0},
    {'k',              50,   0,   0},
    {KEY_LEFT << 8,   -50,   0,   0},
    {KEY_RIGHT << 8,   50,   0,   0},
    {KEY_UP << 8,       0,  50,   0},
    {KEY_DOWN << 8,     0, -50,   0},
};
// clang-format on

// Follows the entry and the camera through a key sequence on its own, then compares the viewer's
// state with it. Starts where the viewer starts: entry 0, camera at 0, 0 and entry 0's distance.
class stormcheck {
 public:
  int entry = 0;
  int camerax = 0, cameray = 0, cameraz = Catalogue[0].zfixfactor;

  // Call before executecommand with the same code: the character's effect, then the arrow's.
  void expect(int keycode) {
    const int character = keycode & 0xFF;
    if (character == ' ') {
      entry = (entry + 1) % NBCATALOGUE;
      camerax = 0;
      cameray = 0;
      cameraz = Catalogue[entry].zfixfactor;
    }
    const int arrow = (keycode >> 8) << 8;
    for (const cameramove& move : CameraMoves) {
      if (move.code == character || move.code == arrow) {
        camerax += move.dx;
        cameray += move.dy;
        cameraz += move.dz;
      }
    }
  }

  // The first broken invariant, or an empty string.
  std::string check(const loopstate& state) const {
    const molecule3D& molecule = state.molecule;
    if (state.currentmolecule < 0 || state.currentmolecule > 9)
      return "currentmolecule " + std::to_string(state.currentmolecule) + " outside 0..9";
    if (state.currentmolecule != entry)
      return "currentmolecule " + std::to_string(state.currentmolecule) + ", the spaces make " +
             std::to_string(entry);
    if (molecule.nbatoms != Catalogue[entry].nbatoms || molecule.atoms == nullptr)
      return "entry " + std::to_string(entry) + " has " + std::to_string(molecule.nbatoms) +
             " atoms, not its catalogue's " + std::to_string(Catalogue[entry].nbatoms);
    if (state.selectedatom < 0 || state.selectedatom > molecule.nbatoms)
      return "selectedatom " + std::to_string(state.selectedatom) + " outside 0.." +
             std::to_string(molecule.nbatoms);
    for (int i = 0; i < molecule.nbatoms; i++) {
      const shape3D& atom = molecule.atoms[i];
      const bool selected = state.selectedatom == i + 1;
      if ((atom.colorcode > HIGHLIGHT) != selected)
        return "atom " + std::to_string(i) + " has colour code " + std::to_string(atom.colorcode) +
               (selected ? " while selected" : " while not selected");
      if (!hasmesh(atom) && !glyphlessletter(atom, i))
        return "atom " + std::to_string(i) + " (shape type " + std::to_string(atom.shapetype) +
               ") has no whole mesh";
    }
    if (XFIXFACTOR != camerax || YFIXFACTOR != cameray || ZFIXFACTOR != cameraz)
      return "camera " + std::to_string(XFIXFACTOR) + ", " + std::to_string(YFIXFACTOR) + ", " +
             std::to_string(ZFIXFACTOR) + ", the keys since the last space make " +
             std::to_string(camerax) + ", " + std::to_string(cameray) + ", " +
             std::to_string(cameraz);
    return "";
  }

 private:
  // Points, faces and all five arrays, every face with at least three corners among the points.
  static bool hasmesh(const shape3D& atom) {
    if (atom.nbpoints <= 0 || atom.nbfaces <= 0) return false;
    if (!atom.locallist || !atom.worldlist || !atom.alignedlist || !atom.screenlist ||
        !atom.facelist)
      return false;
    for (int f = 0; f < atom.nbfaces; f++) {
      const face& side = atom.facelist[f];
      if (side.indices == nullptr || side.nbpoints < 3) return false;
      for (int k = 0; k < side.nbpoints; k++)
        if (side.indices[k] < 0 || side.indices[k] >= atom.nbpoints) return false;
    }
    return true;
  }

  // A letter of the title scene whose code has no glyph is built empty, and stays so until Tab.
  bool glyphlessletter(const shape3D& atom, int i) const {
    if (atom.shapetype != SHAPE_LETTER || atom.nbpoints != 0) return false;
    const cataloguefigure* figures = Catalogue[entry].figures;
    if (figures == nullptr || figures[i].shapetype != SHAPE_LETTER) return false;
    shape3D probe;
    setasletter(probe, figures[i].letter);
    return probe.nbpoints == 0;
  }
};

#endif
