// The window's frame laid out for a size, at start-up and whenever the window takes another.
#ifndef MOLSPIN_FRONT_FRAMELAYOUT_H
#define MOLSPIN_FRONT_FRAMELAYOUT_H

#include "front/openview.h"

// The frame set to width x height (the lens fitted to it; the status line, captions and labels
// follow FRAMEWIDTH) and the view's buffer made at that size, the old one freed with the copy on
// the screen and the key card, which are made again at the new size when next shown. Scenes,
// camera, turns and labels are kept: the next frame is the one a window opened at this size
// would draw. False, with the frame as it was, when there is no memory for the new buffer.
bool layoutframe(openview& view, int width, int height);

// A size the window was given since the last frame, held to what --size takes, laid out and
// drawn anew.
void followwindowsize(openview& view);

#endif
