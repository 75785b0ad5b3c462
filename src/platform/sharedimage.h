// The screen's image in shared memory, which the library gives back only when it closes the
// window: a program killed, or ended by a signal, would leave it behind for good.
#ifndef MOLSPIN_PLATFORM_SHAREDIMAGE_H
#define MOLSPIN_PLATFORM_SHAREDIMAGE_H

// Marks every shared memory segment this process made for removal: each then goes when the last
// process attached to it (this one, the X server) lets go, however this one ends. Segments stay
// usable while attached, and later attaching is allowed on Linux.
void releasesharedimages();

#endif
