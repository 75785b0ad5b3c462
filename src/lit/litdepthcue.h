// Depth cueing: surfaces fade toward the black background with their depth inside the molecule's.
#ifndef MOLSPIN_LIT_LITDEPTHCUE_H
#define MOLSPIN_LIT_LITDEPTHCUE_H

#include "lit/littarget.h"

// The farthest surface keeps this part of its colour; the nearest all of it.
const float DEPTHCUEFLOOR = 0.4f;

// Every drawn sample's colour scaled from 1 at depth nearz to DEPTHCUEFLOOR at farz, held
// within those; nothing when farz is not beyond nearz.
void cuedepth(littarget& target, float nearz, float farz);

#endif
