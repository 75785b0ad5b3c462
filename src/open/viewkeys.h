// The keys that change how molspin-open shows its scenes: style, colours, waters, hydrogens and
// the first view again.
#ifndef MOLSPIN_OPEN_VIEWKEYS_H
#define MOLSPIN_OPEN_VIEWKEYS_H

#include "app/loopstate.h"
#include "open/filescenes.h"

// Each acts on the scene on show and, but for z, on every scene after it.
void cyclestyle(filescenes& scenes, loopstate& state);        // r: the next row of the styles
void cyclecolours(filescenes& scenes, loopstate& state);      // c: the next colour scheme
void togglewaters(filescenes& scenes, loopstate& state);      // w: waters shown or hidden
void togglehydrogens(filescenes& scenes, loopstate& state);   // y: hydrogens shown or hidden
void restorefirstview(filescenes& scenes, loopstate& state);  // z: camera, turns and moves

using viewkeyaction = void (*)(filescenes&, loopstate&);

// The action of the key code's character, or null.
viewkeyaction findviewkey(int keycode);

#endif
