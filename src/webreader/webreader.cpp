// The page's reader: molspin-open --info's lines for an input, a file the page has put into the
// module's file system or a SMILES string, read by the same feed as on the desktop.
#include <emscripten.h>

#include <cstdlib>

#include "open/printinfo.h"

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
