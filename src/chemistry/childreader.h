// Reading a file in a child process, so a crash, a hang or a flood of memory costs only that file.
#ifndef MOLSPIN_CHEMISTRY_CHILDREADER_H
#define MOLSPIN_CHEMISTRY_CHILDREADER_H

#include <sys/types.h>

#include <cstddef>
#include <string>

#include "chemistry/chemicalmolecule.h"
#include "chemistry/readersteps.h"
#include "chemistry/readreport.h"

// How long readnext waits for the child's next molecule before it kills the child.
constexpr double CHILDTIMEOUT = 20;

// How much memory the child may take beyond what it starts with, the parent's own.
constexpr size_t CHILDMEMORYLIMIT = size_t(2048) << 20;

// AddressSanitizer reserves terabytes of address space for its shadow at start and dies on a
// refused allocation instead of throwing: under it the child's memory is not limited.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool CHILDMEMORYLIMITED = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool CHILDMEMORYLIMITED = false;
#else
constexpr bool CHILDMEMORYLIMITED = true;
#endif
#else
constexpr bool CHILDMEMORYLIMITED = true;
#endif

// For the tests alone: a file's child reads this variable before it reads the file; "say"
// makes it print a line as a toolkit would, "crash" abort, "hang" sleep for ever, "grow" take
// memory until a refusal kills it ("say crash": both in turn).
constexpr const char* CHILDTESTHOOK = "MOLSPIN_READER_TESTHOOK";

// The same calls as moleculereader. The child streams each molecule as soon as it has read it,
// in the form of moleculewire.h, so the first one is there while the rest are still read.
// What the toolkits print in the child is caught there: its first line joins a reason, or counts
// as a warning. The child ends with the thread that started it, so start readers from the
// program's main thread. (The web page's build runs the same calls in its own process,
// src/webreader/inprocessreader.cpp: there the worker around the whole reader keeps the limits.)
class childreader {
 public:
  std::string path;
  std::string reason;  // the child's reason, or "timed out after N s", "crashed (signal ...)"
  readreport report;   // as last sent by the child
  int nbread = 0;
  double timeoutseconds = CHILDTIMEOUT;
  size_t memorylimit = CHILDMEMORYLIMIT;  // for the children started after it is set
  pid_t pid = -1;                         // the child while it runs, -1 once it is reaped
  int fd = -1;                            // read end of the pipe from the child
  int printedfd = -1;                     // read end of what the child printed, for its last words
  std::string pending;                    // bytes received that do not make a whole frame yet
  childstep steps;                        // the reader's work, as open or opensmiles set it

  // Starts the child; false only if no child could be started (reason set). A file that cannot
  // be read shows in the first readnext.
  bool open(const std::string& filepath, const std::string& formatname = "",
            double timeout = CHILDTIMEOUT);
  // The same for a molecule built in 3D from a SMILES string, under the same limits.
  bool opensmiles(const std::string& smiles, double timeout = CHILDTIMEOUT);
  // The next molecule, waiting at most timeoutseconds for it; READ_END, or READ_FAILED with
  // reason set. The child is reaped once READ_END or READ_FAILED is returned.
  readstatus readnext(chemicalmolecule& molecule);
  // Kills the child if it still runs, and reaps it.
  void stop();
  ~childreader();

 private:
  bool start(const std::string& name, double timeout);
  [[noreturn]] void runchild(pid_t parent, int wire[2], int printed[2]);
  readstatus takepending(chemicalmolecule& molecule, bool& done);
  readstatus fail(const std::string& why);
  std::string explainexit();
};

// Kills every child reader still running; safe in a signal handler, for a program that ends on
// a signal.
void killreaders();

#endif
