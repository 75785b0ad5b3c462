// The viewer's window: its title and its close button.
#ifndef MOLSPIN_PLATFORM_WINDOW_H
#define MOLSPIN_PLATFORM_WINDOW_H

// Lets the close button ask the loop to quit; the library ignores the button otherwise.
void installclosebutton();
bool closerequested();

// The text in the window's title bar.
void showtitle(const char* title);

// The size, in pixels, the user has given the window since the last call; false when it keeps
// the one it has.
bool takenewwindowsize(int& width, int& height);

#endif
