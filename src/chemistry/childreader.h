// Reading a file in a child process, so a crash or a hang in a reader costs only that file.
#ifndef MOLSPIN_CHEMISTRY_CHILDREADER_H
#define MOLSPIN_CHEMISTRY_CHILDREADER_H

#include <sys/types.h>

#include <string>

#include "chemistry/chemicalmolecule.h"
#include "chemistry/readreport.h"

// How long readnext waits for the child's next molecule before it kills the child.
constexpr double CHILDTIMEOUT = 20;

// For the tests alone: the child reads this variable before it reads the file; "crash" makes
// it abort, "hang" makes it sleep for ever.
constexpr const char* CHILDTESTHOOK = "MOLSPIN_READER_TESTHOOK";

// The same calls as moleculereader. The child streams each molecule as soon as it has read it,
// in the form of moleculewire.h, so the first one is there while the rest are still read.
class childreader {
 public:
  std::string path;
  std::string reason;  // the child's reason, or "timed out after N s", "crashed (signal ...)"
  readreport report;   // as last sent by the child
  int nbread = 0;
  double timeoutseconds = CHILDTIMEOUT;
  pid_t pid = -1;       // the child while it runs, -1 once it is reaped
  int fd = -1;          // read end of the pipe from the child
  std::string pending;  // bytes received that do not make a whole frame yet

  // Starts the child; false only if no child could be started (reason set). A file that cannot
  // be read shows in the first readnext.
  bool open(const std::string& filepath, const std::string& formatname = "",
            double timeout = CHILDTIMEOUT);
  // The next molecule, waiting at most timeoutseconds for it; READ_END, or READ_FAILED with
  // reason set. The child is reaped once READ_END or READ_FAILED is returned.
  readstatus readnext(chemicalmolecule& molecule);
  // Kills the child if it still runs, and reaps it.
  void stop();
  ~childreader();

 private:
  readstatus takepending(chemicalmolecule& molecule, bool& done);
  readstatus fail(const std::string& why);
  std::string explainexit();
};

#endif
