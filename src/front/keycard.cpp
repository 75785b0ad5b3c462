// The card is copied to the screen and stays there until the next key.
#include "front/keycard.h"

#include "platform/keyqueue.h"
#include "platform/retrace.h"
#include "platform/window.h"

void showkeycard(BITMAP* card, screencopy& copy) {
  showframe(card, copy);
  while (!keywaiting()) {
    if (closerequested()) return;
    waittick();  // the card stays as shown: nothing to flush
  }
  takekey();
}
