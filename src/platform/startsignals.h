// The signal dispositions the program started with, which the library's start-up replaces.
#ifndef MOLSPIN_PLATFORM_STARTSIGNALS_H
#define MOLSPIN_PLATFORM_STARTSIGNALS_H

// Notes them, and holds back TERM, INT, HUP and QUIT until restorestartsignals; before the
// library starts.
void notestartsignals();

// Puts them back once the library has started. Its own handlers shut the library down and raise
// the signal again; where the signal was ignored (INT and QUIT in a shell's background job) the
// raise does nothing, and the frame loop goes on drawing into the freed screen. Restored, a
// termination signal ends the program at once by its default action, and an ignored one stays
// ignored.
void restorestartsignals();

// Ignores PIPE for good, before the library opens its X connection. A connection the server
// closes (xkill, the server stopped) while a frame is written then fails the write instead of
// ending the program by the signal, and reaches the X fault handler, which says so. Readers
// forked later inherit it and see their parent gone as a failed write.
void ignorebrokenpipes();

#endif
