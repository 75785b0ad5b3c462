// The highlight is taken off only when the code carries it, and always put on without a test.
#include "app/selection.h"

namespace {

shape3D& selected(loopstate& state) { return state.molecule.atoms[state.selectedatom - 1]; }

void unhighlight(loopstate& state) {
  if (selected(state).colorcode > HIGHLIGHT) selected(state).colorcode -= HIGHLIGHT;
}

void highlight(loopstate& state) { selected(state).colorcode += HIGHLIGHT; }

}  // namespace

void toggleselection(loopstate& state) {
  if (state.selectedatom > 0) unhighlight(state);
  state.selectedatom = state.selectedatom == 0 ? 1 : 0;
  if (state.selectedatom == 1) highlight(state);
}

void selectprevious(loopstate& state) {
  if (state.selectedatom == 0) return;
  unhighlight(state);
  if (state.selectedatom == 1)
    state.selectedatom = state.molecule.nbatoms;
  else
    state.selectedatom--;
  highlight(state);
}

void selectnext(loopstate& state) {
  if (state.selectedatom == 0) return;
  unhighlight(state);
  if (state.selectedatom == state.molecule.nbatoms)
    state.selectedatom = 1;
  else
    state.selectedatom++;
  highlight(state);
}

void selectatom(loopstate& state, int n) {
  if (state.selectedatom > 0) unhighlight(state);
  state.selectedatom = n;
  if (n > 0) highlight(state);
}
