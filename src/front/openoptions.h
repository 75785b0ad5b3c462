// What the command line of molspin-open asks for, read into a plain record.
#ifndef MOLSPIN_FRONT_OPENOPTIONS_H
#define MOLSPIN_FRONT_OPENOPTIONS_H

#include <string>
#include <utility>
#include <vector>

#include "chemistry/childreader.h"

constexpr double DEFAULTTIMEOUT = 20;  // seconds a file's reader may take for one molecule
// MB (of 2^20 bytes) a reader may take: the reading side's own default, and the most accepted.
constexpr int DEFAULTMEMORYLIMIT = int(CHILDMEMORYLIMIT >> 20);
constexpr int MAXMEMORYLIMIT = 1 << 20;

// --size: the window's bounds in pixels, each way.
const int MINWINDOWWIDTH = 320, MINWINDOWHEIGHT = 240;
const int MAXWINDOWWIDTH = 7680, MAXWINDOWHEIGHT = 4320;
const int MAXPICTURESCALE = 4;  // --picture-scale: 1 to this

// One molecule source in command-line order: a file ("-" for standard input) or a SMILES string.
// A lesson's line gives one scene of its own, with a caption and settings.
struct openinput {
  bool smiles = false;
  std::string text;
  std::string reportname;  // how lines on standard error name it; text when empty
  bool firstonly = false;  // only the first molecule: a lesson's line is one scene
  std::string caption;     // drawn across the top while its scene shows
  std::vector<std::pair<std::string, std::string>> settings;  // a lesson's key=value, in order
};

class openoptions {
 public:
  std::vector<openinput> inputs;
  std::string format;  // -i: the format of every file, needed for standard input
  double timeout = DEFAULTTIMEOUT;
  int memorylimit = DEFAULTMEMORYLIMIT;  // --memory-limit, in MB
  bool info = false;
  bool fullscreen = false;
  bool spin = false;          // --spin: the steady turn of o from the start
  int width = 0, height = 0;  // --size WIDTHxHEIGHT; 0 for the base frame's
  bool screensize = false;    // --size screen: the largest window the desktop has room for
  int picturescale = 1;       // --picture-scale: --snapshot draws at this many times the size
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
