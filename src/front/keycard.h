// The key card on demand: h or F1 shows the viewer's start-up picture until the next key.
#ifndef MOLSPIN_FRONT_KEYCARD_H
#define MOLSPIN_FRONT_KEYCARD_H

#include "platform/screencopy.h"

struct BITMAP;

// h calls the card up (lower case only, as every letter command), and F1 does too.
const int KEYCARDKEY = 'h';

// Shows the card and waits for a key, which it takes so that it does nothing else; the close
// button ends the wait too and is left for the loop to answer.
void showkeycard(BITMAP* card, screencopy& copy);

#endif
