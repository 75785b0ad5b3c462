// What the command line of molspin-open asks for, read into a plain record.
#ifndef MOLSPIN_OPEN_OPENOPTIONS_H
#define MOLSPIN_OPEN_OPENOPTIONS_H

#include <string>
#include <vector>

#include "chemistry/childreader.h"

constexpr double DEFAULTTIMEOUT = 20;  // seconds a file's reader may take for one molecule
// MB (of 2^20 bytes) a reader may take: the reading side's own default, and the most accepted.
constexpr int DEFAULTMEMORYLIMIT = int(CHILDMEMORYLIMIT >> 20);
constexpr int MAXMEMORYLIMIT = 1 << 20;

// One molecule source in command-line order: a file ("-" for standard input) or a SMILES string.
struct openinput {
  bool smiles = false;
  std::string text;
};

class openoptions {
 public:
  std::vector<openinput> inputs;
  std::string format;  // -i: the format of every file, needed for standard input
  double timeout = DEFAULTTIMEOUT;
  int memorylimit = DEFAULTMEMORYLIMIT;  // --memory-limit, in MB
  bool info = false;
  bool fullscreen = false;
  bool help = false;
  bool version = false;
  std::string snapshot;  // --snapshot: the picture file the first scene is drawn into
  int style = -1;        // --style: a row of the renderer's Styles; -1 for each scene's default
  int colours = 0;       // --colour: a colour scheme, element unless given
  std::string error;     // why the command line was refused
};

// Reads the arguments after the program's name; false with error set for an unknown option, a
// missing or bad value, or no input (unless --help or --version is given).
bool parseoptions(const std::vector<std::string>& arguments, openoptions& options);

// The usage text with the keys, for --help on standard output and for errors on standard error.
std::string formatusage();

#endif
