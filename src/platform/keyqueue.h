// Typed keys in order: the library's own key buffer holds 63 codes and drops the rest.
#ifndef MOLSPIN_PLATFORM_KEYQUEUE_H
#define MOLSPIN_PLATFORM_KEYQUEUE_H

const unsigned KEYQUEUESIZE = 4096;  // codes kept while frames are drawn; later ones are dropped

// Routes every key code the keyboard handler reads into the queue instead of the library's buffer;
// codes isquit accepts are also noted on arrival, full queue or not.
void installkeyqueue(bool (*isquit)(int keycode));

int queuekey(int keycode);  // the handler's callback: queues the code, returns 0 to keep it out
bool keywaiting();          // stands in for keypressed
int takekey();              // stands in for readkey; only when keywaiting
bool quitkeytyped();        // a code isquit accepts has arrived, taken or not, queued or dropped

#endif
