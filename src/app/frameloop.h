// The two-level loop both programs run: one command per key, frames until the next key.
#ifndef MOLSPIN_APP_FRAMELOOP_H
#define MOLSPIN_APP_FRAMELOOP_H

#include "app/loopstate.h"
#include "platform/screencopy.h"

struct BITMAP;

// The molecule's frame as the source draws it: by its drawscene when it has one, else drawframe.
void drawsceneframe(const scenesource& source, molecule3D& molecule, BITMAP* buffer);

// Waits for a first key when none is pending, then runs commands and frames until q, Q, Esc
// or the close button; the window's title follows the scene on show. A quit key typed behind
// others ends it within a frame, without running the commands queued before it. The source's
// hooks may make the buffer anew between frames (a window given another size): each frame is
// drawn into the one it holds then.
void runloop(loopstate& state, BITMAP*& buffer, screencopy& copy, bool joystickpresent);

#endif
