// Reading the molecules of one file (or standard input) one at a time, with errors as values.
#ifndef MOLSPIN_CHEMISTRY_MOLECULEREADER_H
#define MOLSPIN_CHEMISTRY_MOLECULEREADER_H

#include <memory>
#include <string>

#include "chemistry/chemicalmolecule.h"
#include "chemistry/moleculeformat.h"
#include "chemistry/readreport.h"

class gzinputbuffer;
class moleculesource;

class moleculereader {
 public:
  std::string path;    // as given; "-" is standard input
  std::string format;  // the format's name as read, e.g. "sdf", "mmcif"
  std::string reason;  // why open or readnext failed: "no such file", "no atoms", ...
  readreport report;   // warnings and the note so far
  int nbread = 0;      // molecules given so far
  std::unique_ptr<moleculesource> source;
  const gzinputbuffer* input = nullptr;  // the streamed input inside source, if any

  // Format from the extension when format is empty (case-insensitive, .gz looked through);
  // standard input needs it named. False with reason set if the file cannot be read.
  bool open(const std::string& filepath, const std::string& formatname = "");
  // The next molecule; READ_END after the last, READ_FAILED with reason set.
  readstatus readnext(chemicalmolecule& molecule);

  moleculereader();
  ~moleculereader();

 private:
  bool opensource(moleculeformat chosen, bool standardinput);
};

// The file's name without its folders, for a molecule without a title.
std::string findbasename(const std::string& path);

#endif
