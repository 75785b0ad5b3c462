// molspin-open: the molecules of the user's files, one scene each, in the viewer's frame loop.
#include <allegro.h>

#include <algorithm>
#include <cstdio>

#include "chemistry/printabletext.h"
#include "front/filescenes.h"
#include "front/lessonfile.h"
#include "front/openoptions.h"
#include "front/showscenes.h"
#include "geometry/camera.h"
#include "geometry/frame.h"
#include "open/printinfo.h"
#include "open/readerguard.h"
#include "open/snapshot.h"
#include "platform/retrace.h"
#include "platform/workarea.h"

namespace {

const int EXITUSAGE = 2;

// The frame's size from --size: the desktop's room for "screen", else the size asked when the
// screen holds it. False, said in one line, for a size larger than the screen.
bool choosewindowsize(const openoptions& options) {
  int width = options.width, height = options.height;
  if (options.screensize) {
    if (!readworkarea(width, height)) return true;  // no display: the library will say so
    width = std::clamp(width, MINWINDOWWIDTH, MAXWINDOWWIDTH);
    height = std::clamp(height, MINWINDOWHEIGHT, MAXWINDOWHEIGHT);
  } else if (width == 0) {
    return true;
  }
  int screenwidth = 0, screenheight = 0;
  if (!options.screensize && readscreensize(screenwidth, screenheight) &&
      (width > screenwidth || height > screenheight)) {
    std::fprintf(stderr, "molspin-open: --size %dx%d is larger than the screen, %dx%d\n", width,
                 height, screenwidth, screenheight);
    return false;
  }
  setframesize(width, height);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  fillstandarddescriptors();  // first: every descriptor opened later must be above them
  guardreadersonsignals();
  setretracerate(DISPLAYHZ);  // a picture for each of the display's, none it cannot show
  setlonglens();              // before any scene's camera is fitted to it
  openoptions options;
  if (!parseoptions(std::vector<std::string>(argv + 1, argv + argc), options)) {
    // The error can quote an argument as it was given.
    std::fprintf(stderr, "molspin-open: %s\n%s", makeprintable(options.error).c_str(),
                 formatusage().c_str());
    return EXITUSAGE;
  }
  if (options.help) {
    std::printf("%s", formatusage().c_str());
    return 0;
  }
  if (options.version) {
    std::printf("molspin-open %s\n", MOLSPIN_VERSION);
    return 0;
  }
  expandlessons(options.inputs, !options.format.empty());
  if (options.info) return printinfo(options);
  if (options.snapshot.empty() && !choosewindowsize(options)) return EXITUSAGE;

  filescenes scenes(options);
  while (scenes.records.empty() && !scenes.finished) scenes.readrecord(-1);
  if (scenes.records.empty()) return EXITNOMOLECULE;
  if (!options.snapshot.empty()) {
    scenes.feed.stop();
    setframesize((options.width != 0 ? options.width : BASEFRAMEWIDTH) * options.picturescale,
                 (options.height != 0 ? options.height : BASEFRAMEHEIGHT) * options.picturescale);
    applysettings(scenes.inputof(0), scenes.view.choices);  // a lesson's first scene's look
    if (savesnapshot(scenes.records[0], scenes.view, options.snapshot)) return 0;
    std::fprintf(stderr, "%s\n",
                 makeprintable("molspin-open: cannot write " + options.snapshot).c_str());
    return 1;
  }
  return showscenes(options, scenes);
}
END_OF_MAIN()
