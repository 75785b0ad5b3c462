// The page's reader: molspin-open --info's lines for an input, a file the page has put into the
// module's file system or a SMILES string, read by the same feed as on the desktop; and the
// lines the page says for a reader it had to end, worded as the desktop words them.
#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "chemistry/readersteps.h"
#include "front/openreport.h"
#include "open/printinfo.h"

namespace {

// The last line made for the page, alive until the next one is asked for.
std::string Pageline;

// The reason for a reader that stopped on its own before its end, as the page words why.
std::string formatcrash(const char* why) { return std::string("crashed (") + why + ")"; }

}  // namespace

// Prints the lines for text (a file's path, or a SMILES string when smiles is not 0) as
// molspin-open --info prints them, the reports on standard error; returns its exit status.
extern "C" EMSCRIPTEN_KEEPALIVE int printinputinfo(const char* text, int smiles) {
  // The toolkit's data files are embedded where the build says.
  setenv("BABEL_DATADIR", TOOLKITDATADIR, 0);
  openoptions options;
  openinput input;
  input.text = text;
  input.smiles = smiles != 0;
  options.inputs.push_back(input);
  return printinfo(options);
}

// The desktop's time limit for a reader's next molecule, in seconds.
extern "C" EMSCRIPTEN_KEEPALIVE double readertimeout() { return DEFAULTTIMEOUT; }

// The report line for name's reader ended after seconds without its next molecule.
extern "C" EMSCRIPTEN_KEEPALIVE const char* formattimeoutline(const char* name, double seconds) {
  Pageline = formatreportline(name, formattimeout(seconds));
  return Pageline.c_str();
}

// The report line for name's reader when it stopped on its own before its end: a toolkit's
// abort, or memory refused past the module's cap.
extern "C" EMSCRIPTEN_KEEPALIVE const char* formatcrashline(const char* name, const char* why) {
  Pageline = formatreportline(name, formatcrash(why));
  return Pageline.c_str();
}

// The reason alone, for a reader's closing failure frame: ended after seconds without its next
// molecule, as the desktop's reader says it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* formattimeoutreason(double seconds) {
  Pageline = formattimeout(seconds);
  return Pageline.c_str();
}

// The reason alone for a reader that stopped on its own.
extern "C" EMSCRIPTEN_KEEPALIVE const char* formatcrashreason(const char* why) {
  Pageline = formatcrash(why);
  return Pageline.c_str();
}

// The reason alone for a reader that ended quietly before its end, as the desktop's child that
// exits early.
extern "C" EMSCRIPTEN_KEEPALIVE const char* formatstoppedreason() {
  Pageline = formatstoppedearly();
  return Pageline.c_str();
}
