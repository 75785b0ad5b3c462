// The browser's key events as the key codes the library's keyboard gives the viewer.
#ifndef MOLSPIN_WEB_BROWSERKEYS_H
#define MOLSPIN_WEB_BROWSERKEYS_H

// The library's key number for the key's place (a KeyboardEvent's code: "KeyQ", "Numpad8",
// "ArrowLeft") in the high byte, and in the low byte the character it types (the event's key:
// "q", "8", "Enter"), 0 for a key without one, as the pad's keys with Num Lock off. 0 for a key
// the library queues no code for (a modifier, or one it has no number for).
int browserkeycode(const char* code, const char* key);

#endif
