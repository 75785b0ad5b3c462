// What the page's script is told by the viewer: each step of the loop, each frame shown, the
// title and the end, for the page's own display and for its tests.
#ifndef MOLSPIN_WEB_PAGEHOOKS_H
#define MOLSPIN_WEB_PAGEHOOKS_H

void noteloopstep();  // a tick of the retrace clock has passed
void noteframe();     // a frame was shown (changed or not)
void notetitle(const char* title);
void noteend();  // the viewer has shut its library down

#endif
