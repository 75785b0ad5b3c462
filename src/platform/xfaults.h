// What the viewer does when its X connection fails: a message on standard error and exit code 1.
#ifndef MOLSPIN_PLATFORM_XFAULTS_H
#define MOLSPIN_PLATFORM_XFAULTS_H

// Replaces Xlib's handlers for a lost connection (the server stopped, the window killed) and for
// an error the server reports. Xlib's own end the program with exit(), whose at-exit shutdown of
// the library waits for a lock its input thread may hold, or frees the screen under the frame
// loop; these leave at once with _exit(1) instead. Any time after the program starts.
void installxfaulthandlers();

#endif
