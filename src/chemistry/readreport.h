// What a reader has to say about one file besides its molecules: warnings and a note.
#ifndef MOLSPIN_CHEMISTRY_READREPORT_H
#define MOLSPIN_CHEMISTRY_READREPORT_H

#include <string>

// Results of readnext: a molecule was filled in, the input is over, or the reading failed.
enum readstatus { READ_MOLECULE, READ_END, READ_FAILED };

struct readreport {
  int nbwarnings = 0;
  std::string firstwarning;  // one line, empty while nbwarnings is 0
  std::string note;          // said once per file, e.g. that bonds stay single

  // Counts a warning; the first one is kept, flattened to one line.
  void addwarning(const std::string& text);
};

#endif
