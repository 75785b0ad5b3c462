// A reader's steps run to their end as the frames a reading child sends its parent.
#ifndef MOLSPIN_CHEMISTRY_FRAMESTREAM_H
#define MOLSPIN_CHEMISTRY_FRAMESTREAM_H

#include <functional>
#include <string>

#include "chemistry/readersteps.h"

// Hands send each whole frame (moleculewire.h) as soon as its step is done: after every step
// the report, then the molecule, or the end or the failure that closes the stream. Returns
// after the closing frame.
void streamframes(const childstep& steps, const std::function<void(const std::string&)>& send);

#endif
