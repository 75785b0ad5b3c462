// Highlighting one atom at a time: its colour code carries 1000 extra while selected.
#ifndef MOLSPIN_APP_SELECTION_H
#define MOLSPIN_APP_SELECTION_H

#include "app/loopstate.h"

const int HIGHLIGHT = 1000;

// Atoms a shared-mesh scene hides are passed over by all three.
void toggleselection(loopstate& state);    // none -> atom 1 (the first shown), any atom -> none
void selectprevious(loopstate& state);     // wraps from atom 1 to the last; nothing when none
void selectnext(loopstate& state);         // wraps from the last atom to atom 1; nothing when none
void selectatom(loopstate& state, int n);  // atom n (1-based) highlighted alone; 0: none

#endif
