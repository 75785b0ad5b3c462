// The viewer's window: its title and its close button.
#ifndef MOLSPIN_APP_WINDOW_H
#define MOLSPIN_APP_WINDOW_H

// Lets the close button ask the loop to quit; the library ignores the button otherwise.
void installclosebutton();
bool closerequested();

// "molspin - <scene>" in the window's title bar.
void showtitle(const char* scene);

#endif
