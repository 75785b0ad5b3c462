// A changed look is applied in place, and a highlighted atom it hides loses the highlight.
#include "open/viewkeys.h"

#include "app/selection.h"
#include "molecule/colourschemes.h"
#include "molecule/meshcache.h"
#include "render/drawstyles.h"

namespace {

// Turns a key's character into a change of how the scene is shown. The style, colour, water and
// hydrogen actions each write one of the user's choices, then restyle the scene on show from them;
// z leaves the choices alone and rebuilds the first view. The current molecule must already have
// its record.
const scenerecord& shownrecord(filescenes& scenes, const loopstate& state) {
  return scenes.records[state.currentmolecule];
}

void restyle(filescenes& scenes, loopstate& state) {
  scenes.view.restyle(shownrecord(scenes, state), state.molecule, state.selectedatom);
  const meshcache& cache = *state.molecule.sharedmeshes;
  // Checked after the restyle, which settles what is hidden; the cache counts atoms from 0, the
  // highlight from 1.
  if (state.selectedatom > 0 && !cache.isshown(state.selectedatom - 1)) selectatom(state, 0);
}

struct viewkey {
  int character;
  viewkeyaction action;
};

// clang-format off
const viewkey Viewkeys[] = {
    {'r', cyclestyle},
    {'c', cyclecolours},
    {'w', togglewaters},
    {'y', togglehydrogens},
    {'z', restorefirstview},
};
// clang-format on

}  // namespace

void cyclestyle(filescenes& scenes, loopstate& state) {
  // Counts from the look on show, since the choice may still be -1, and -1 + 1 could pick the row
  // already shown.
  scenes.view.choices.style = (scenes.view.look.style + 1) % NBSTYLES;
  restyle(scenes, state);
}

void cyclecolours(filescenes& scenes, loopstate& state) {
  scenes.view.choices.colours = (scenes.view.look.colours + 1) % NBCOLOURSCHEMES;
  restyle(scenes, state);
}

void togglewaters(filescenes& scenes, loopstate& state) {
  scenes.view.choices.waters = scenes.view.look.waters ? 0 : 1;
  restyle(scenes, state);
}

void togglehydrogens(filescenes& scenes, loopstate& state) {
  scenes.view.choices.hydrogens = scenes.view.look.hydrogens ? 0 : 1;
  restyle(scenes, state);
}

void restorefirstview(filescenes& scenes, loopstate& state) {
  scenes.view.restorefirst(shownrecord(scenes, state), state.molecule, state.selectedatom);
}

viewkeyaction findviewkey(int keycode) {
  // The low byte of the library's key code is the character, so a capital R finds no action.
  for (const viewkey& key : Viewkeys)
    if ((keycode & 0xFF) == key.character) return key.action;
  return nullptr;
}
