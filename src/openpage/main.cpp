// molspin-open in the web page: the inputs the page's script put in the module's file system,
// named on the command line as on the desktop, one scene for each of their molecules.
#include <allegro.h>

#include <cstdio>

#include "chemistry/printabletext.h"
#include "front/filescenes.h"
#include "front/lessonfile.h"
#include "front/openoptions.h"
#include "front/showscenes.h"
#include "geometry/camera.h"
#include "geometry/frame.h"
#include "open/printinfo.h"
#include "platform/retrace.h"
#include "platform/window.h"
#include "web/pagehooks.h"

namespace {

const int EXITUSAGE = 2;

// The first molecule, or the end of every input without one, or the page closing the program:
// the page's clock keeps ticking meanwhile, so the workers' frames come in between the looks.
void waitforfirstrecord(filescenes& scenes) {
  while (scenes.records.empty() && !scenes.finished && !closerequested())
    if (!scenes.readrecord(0)) waittick();
}

}  // namespace

int main(int argc, char** argv) {
  setretracerate(DISPLAYHZ);
  setlonglens();
  openoptions options;
  if (!parseoptions(std::vector<std::string>(argv + 1, argv + argc), options)) {
    std::fprintf(stderr, "molspin-open: %s\n", makeprintable(options.error).c_str());
    noteend();
    return EXITUSAGE;
  }
  expandlessons(options.inputs, !options.format.empty());
  // The page's script sizes the frame to the page (--size), as the window is on the desktop.
  if (options.width != 0) setframesize(options.width, options.height);
  filescenes scenes(options);
  waitforfirstrecord(scenes);
  // The page hears of a program that ends without a window as of one whose loop has ended.
  if (scenes.records.empty()) {
    noteend();
    return EXITNOMOLECULE;
  }
  return showscenes(options, scenes);
}
END_OF_MAIN()
