// The keys that change how molspin-open shows its scenes: style, colours, waters, hydrogens, the
// depth cue and the first view again; rows of its key table.
#ifndef MOLSPIN_FRONT_VIEWKEYS_H
#define MOLSPIN_FRONT_VIEWKEYS_H

#include "front/openview.h"

const int STYLEKEY = 'r';
const int COLOURKEY = 'c';
const int WATERKEY = 'w';
const int HYDROGENKEY = 'y';
const int FIRSTVIEWKEY = 'z';
const int DEPTHCUEKEY = 'd';

// Each acts on the scene on show and, but for z, on every scene after it.
void cyclestyle(openview& view);        // r: the next row of the styles
void cyclecolours(openview& view);      // c: the next colour scheme
void togglewaters(openview& view);      // w: waters shown or hidden
void togglehydrogens(openview& view);   // y: hydrogens shown or hidden
void restorefirstview(openview& view);  // z: camera, turns and moves
void toggledepthcue(openview& view);    // d: the lit pictures' depth cue on or off

#endif
