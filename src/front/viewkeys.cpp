// A changed look is applied in place, and a highlighted atom it hides loses the highlight.
#include "front/viewkeys.h"

#include "app/selection.h"
#include "molecule/colourschemes.h"
#include "molecule/meshcache.h"
#include "render/drawstyles.h"

namespace {

// Each style, colour, water or hydrogen key writes one choice and then applies them all to the
// built scene. The new choice is worked out from the look on show, so a choice still at -1 moves
// on from what the user sees.
const scenerecord& shownrecord(const openview& view) {
  return view.scenes.records[view.state.currentmolecule];
}

void restyle(openview& view) {
  loopstate& state = view.state;
  view.scenes.view.restyle(shownrecord(view), state.molecule, state.selectedatom);
  const meshcache& cache = *state.molecule.sharedmeshes;
  // Checked after the restyle, which has just rewritten the shown flags; 0 clears the highlight.
  if (state.selectedatom > 0 && !cache.isshown(state.selectedatom - 1)) selectatom(state, 0);
}

}  // namespace

void cyclestyle(openview& view) {
  sceneview& shown = view.scenes.view;
  shown.choices.style = (shown.look.style + 1) % NBSTYLES;
  restyle(view);
}

void cyclecolours(openview& view) {
  sceneview& shown = view.scenes.view;
  shown.choices.colours = (shown.look.colours + 1) % NBCOLOURSCHEMES;
  restyle(view);
}

void togglewaters(openview& view) {
  sceneview& shown = view.scenes.view;
  shown.choices.waters = shown.look.waters ? 0 : 1;
  restyle(view);
}

void togglehydrogens(openview& view) {
  sceneview& shown = view.scenes.view;
  shown.choices.hydrogens = shown.look.hydrogens ? 0 : 1;
  restyle(view);
}

void restorefirstview(openview& view) {
  view.scenes.view.restorefirst(shownrecord(view), view.state.molecule, view.state.selectedatom);
}

void toggledepthcue(openview& view) {
  // The light settings are read at each draw, so no restyle is needed.
  litsettings& light = view.scenes.view.light;
  light.depthcue = !light.depthcue;
}
