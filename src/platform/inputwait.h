// Waiting for the window's input, or for other descriptors, without waking at every retrace.
#ifndef MOLSPIN_PLATFORM_INPUTWAIT_H
#define MOLSPIN_PLATFORM_INPUTWAIT_H

#include <vector>

// Sleeps until the X connection has input (its descriptor readable, or events already queued),
// one of the descriptors given is readable, or timeoutms has passed (-1: no limit), then reads
// the window's input as a retrace does (platform/inputpump.h). Requests still buffered are sent
// first. Without the library's X display it waits for the next retrace tick instead.
void waitforinput(const std::vector<int>& descriptors, int timeoutms);

#endif
