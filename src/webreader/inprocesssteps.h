// A reader's steps run in the page's own process: what the toolkits print is caught around each
// step, and memory refused at the module's cap ends the reader with the desktop's reason.
#ifndef MOLSPIN_WEBREADER_INPROCESSSTEPS_H
#define MOLSPIN_WEBREADER_INPROCESSSTEPS_H

#include "chemistry/readersteps.h"

// The steps with what the toolkits print during each folded in, as a reading child folds what
// it catches in its pipe.
childstep catchprintsteps(const childstep& steps);

// Thrown out of an allocation once memory is refused at the module's cap (after
// refusememorybeyondcap). It is no std::exception, so that no reader takes it for damage of its
// own: it unwinds to the caller of the steps, which says what the desktop says.
struct memoryrefused {};

// From now on a refused allocation throws memoryrefused; std::set_new_handler(nullptr) undoes it.
void refusememorybeyondcap();

// Gives standard output and error back after a step that memoryrefused cut short.
void releaseprints();

#endif
