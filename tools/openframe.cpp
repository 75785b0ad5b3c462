// molspin-open's first frame of its inputs as its window draws it (depth 16, the lit pictures
// dithered), without the status band over it, saved as PNG, after the viewer's key commands
// typed with --keys (turns, moves, zooms): the page's test compares its canvas with it, as
// --snapshot draws the anti-aliased picture instead.
#include <allegro.h>
#include <loadpng.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/loopstate.h"
#include "front/filescenes.h"
#include "front/openoptions.h"
#include "geometry/camera.h"
#include "geometry/frame.h"
#include "geometry/trigo.h"
#include "molecule/molecule3D.h"

namespace {

const int WINDOWDEPTH = 16;

bool saveframe(filescenes& scenes, const std::string& keys, const char* path) {
  if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0) return false;
  set_color_depth(WINDOWDEPTH);
  init_trigo();
  bool saved = false;
  {
    molecule3D molecule(-1);
    resetcamera();
    scenes.view.show(scenes.records[0], molecule);
    loopstate state(molecule, scenes.source);
    for (const char key : keys) executecommand(state, static_cast<unsigned char>(key));
    BITMAP* frame = create_bitmap(FRAMEWIDTH, FRAMEHEIGHT);
    scenes.view.draw(molecule, frame);
    saved = save_png(path, frame, nullptr) == 0;
    destroy_bitmap(frame);
  }
  allegro_exit();
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string keys;
  if (args.size() >= 3 && args[1] == "--keys") {
    keys = args[2];
    args.erase(args.begin() + 1, args.begin() + 3);
  }
  openoptions options;
  if (args.size() < 2 ||
      !parseoptions(std::vector<std::string>(args.begin() + 1, args.end()), options)) {
    std::fprintf(
        stderr, "usage: openframe OUTPUT.png [--keys CHARACTERS] [--size WIDTHxHEIGHT] INPUT...\n");
    return 2;
  }
  setlonglens();
  filescenes scenes(options);
  while (scenes.records.empty() && !scenes.finished) scenes.readrecord(-1);
  scenes.feed.stop();
  if (scenes.records.empty()) return 1;
  setframesize(options.width != 0 ? options.width : BASEFRAMEWIDTH,
               options.height != 0 ? options.height : BASEFRAMEHEIGHT);
  return saveframe(scenes, keys, args[0].c_str()) ? 0 : 1;
}
