// Inputs that crash or stall the chemistry toolkits themselves, kept out of the reading fuzzer.
#ifndef MOLSPIN_FUZZ_TOOLKITDENYLIST_H
#define MOLSPIN_FUZZ_TOOLKITDENYLIST_H

#include <string>

#include "chemistry/moleculeformat.h"

// True when the toolkit is known to fail on its own with this content in this format (a crash
// inside Open Babel or gemmi, or minutes of its time): the program reads such files in a child
// under a time limit, which says so; in the fuzzer's process they would only hide our faults.
bool knowntoolkitfault(const moleculeformat& format, const std::string& content);

#endif
