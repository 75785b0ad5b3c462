// The window of molspin-open: the scenes read so far in the viewer's frame loop, until a quit.
#ifndef MOLSPIN_FRONT_SHOWSCENES_H
#define MOLSPIN_FRONT_SHOWSCENES_H

#include "front/filescenes.h"
#include "front/openoptions.h"

const int EXITNOGRAPHICS = 1;

// Starts the graphics library, shows the first scene at once (scenes holds at least one record)
// and runs the loop with molspin-open's view until a quit key; 0, or EXITNOGRAPHICS said in one
// line when the library cannot start.
int showscenes(const openoptions& options, filescenes& scenes);

#endif
