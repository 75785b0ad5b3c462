// What a reader's frames, received so far, answer to the reader's next call.
#ifndef MOLSPIN_CHEMISTRY_WIREANSWER_H
#define MOLSPIN_CHEMISTRY_WIREANSWER_H

#include <string>

#include "chemistry/chemicalmolecule.h"
#include "chemistry/readreport.h"

// Takes the frames at the front of pending (moleculewire.h) up to the first that answers: a
// molecule (READ_MOLECULE, into molecule), the end (READ_END) or a failure (READ_FAILED, its
// reason in why; a frame that does not decode is one too). Reports before it go into report.
// False, with the reports taken, while no answering frame has all arrived.
bool takewireanswer(std::string& pending, chemicalmolecule& molecule, readreport& report,
                    readstatus& status, std::string& why);

#endif
