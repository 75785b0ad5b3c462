// The page has no descriptors to sleep on: the browser's events come between the clock's ticks.
#include "platform/inputwait.h"

#include "platform/retrace.h"

void waitforinput(const std::vector<int>&, int) { waittick(); }
