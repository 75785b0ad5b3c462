// The card is copied to the screen and stays there until the next key.
#include "open/keycard.h"

#include "platform/keycodes.h"
#include "platform/keyqueue.h"
#include "platform/retrace.h"
#include "platform/window.h"

bool iskeycardkey(int keycode) { return (keycode & 0xFF) == 'h' || (keycode >> 8) == KEYNUMBERF1; }

void showkeycard(BITMAP* card, screencopy& copy) {
  showframe(card, copy);
  while (!keywaiting()) {
    if (closerequested()) return;
    waittick();  // the card stays as shown: nothing to flush
  }
  takekey();
}
