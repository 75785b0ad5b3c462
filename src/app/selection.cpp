// The highlight is taken off only when the code carries it, and always put on without a test.
#include "app/selection.h"

#include "molecule/meshcache.h"

namespace {

shape3D& selected(loopstate& state) { return state.molecule.atoms[state.selectedatom - 1]; }

void unhighlight(loopstate& state) {
  if (selected(state).colorcode > HIGHLIGHT) selected(state).colorcode -= HIGHLIGHT;
}

void highlight(loopstate& state) { selected(state).colorcode += HIGHLIGHT; }

// An atom (1-based) the scene draws: every atom but those a shared-mesh scene hides.
bool isshown(const loopstate& state, int n) {
  const meshcache* cache = state.molecule.sharedmeshes;
  return cache == nullptr || cache->isshown(n - 1);
}

// The atom step places after n (step 1 or -1), wrapping, passing over hidden atoms; n itself
// when no other is shown.
int stepshown(const loopstate& state, int n, int step) {
  const int nbatoms = state.molecule.nbatoms;
  int next = n;
  for (int k = 0; k < nbatoms; k++) {
    next = next + step < 1 ? nbatoms : next + step > nbatoms ? 1 : next + step;
    if (isshown(state, next)) return next;
  }
  return n;
}

}  // namespace

void toggleselection(loopstate& state) {
  if (state.selectedatom > 0) {
    unhighlight(state);
    state.selectedatom = 0;
    return;
  }
  state.selectedatom = isshown(state, 1) ? 1 : stepshown(state, 1, 1);
  if (!isshown(state, state.selectedatom)) state.selectedatom = 0;
  if (state.selectedatom > 0) highlight(state);
}

void selectprevious(loopstate& state) {
  if (state.selectedatom == 0) return;
  unhighlight(state);
  state.selectedatom = stepshown(state, state.selectedatom, -1);
  highlight(state);
}

void selectnext(loopstate& state) {
  if (state.selectedatom == 0) return;
  unhighlight(state);
  state.selectedatom = stepshown(state, state.selectedatom, 1);
  highlight(state);
}

void selectatom(loopstate& state, int n) {
  if (state.selectedatom > 0) unhighlight(state);
  state.selectedatom = n;
  if (n > 0) highlight(state);
}
