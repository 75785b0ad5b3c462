// The molecules of every input in order, each read by a child process with time and memory limits.
#ifndef MOLSPIN_FRONT_MOLECULEFEED_H
#define MOLSPIN_FRONT_MOLECULEFEED_H

#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "chemistry/chemicalmolecule.h"
#include "chemistry/childreader.h"
#include "front/openoptions.h"

enum feedstatus { FEED_MOLECULE, FEED_WAITING, FEED_END };

// One file at a time: its reader stays open between molecules, so a caller takes the next one
// when it needs it. Bad inputs, warnings and notes are written to errors as they are met: one
// line for a file that fails, and a good file's warnings once it is over.
class moleculefeed {
 public:
  std::vector<openinput> inputs;
  std::string format;
  double timeout = DEFAULTTIMEOUT;
  FILE* errors = stderr;

  size_t nextinput = 0;  // the first input not opened yet
  bool reading = false;  // a file's reader is running
  childreader reader;
  std::string name;                 // the current input as given
  std::string reportname;           // how reports name it, when not by name
  int nbfromcurrent = 0;            // molecules given from the current input
  std::set<std::string> notessaid;  // each note is said once a run, at the first file it fits
  std::chrono::steady_clock::time_point deadline;  // the current reader's next molecule is late
  int nbgiven = 0;

  explicit moleculefeed(const openoptions& options, FILE* errorstream = stderr);
  ~moleculefeed();

  // The next molecule, waiting for it at most waitms (-1: as long as the time limit allows).
  // FEED_WAITING only when the wait ran out first; FEED_END once every input is over. name and
  // nbfromcurrent tell where the molecule came from.
  feedstatus take(chemicalmolecule& molecule, int waitms = -1);

  // Stops a reader still running and says the warnings of its file so far.
  void stop();

 private:
  void say(const std::string& text);
  void sayreport(bool warnings);
  void endfile(const std::string& reason);
  void startinput();
};

#endif
