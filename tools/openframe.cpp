// molspin-open's first frame of its inputs as its window draws it (depth 16, the lit pictures
// dithered), without the status band over it, saved as PNG: the page's test compares its canvas
// with it, as --snapshot draws the anti-aliased picture instead.
#include <allegro.h>
#include <loadpng.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "front/filescenes.h"
#include "front/openoptions.h"
#include "geometry/camera.h"
#include "geometry/frame.h"
#include "geometry/trigo.h"
#include "molecule/molecule3D.h"

namespace {

const int WINDOWDEPTH = 16;

bool saveframe(filescenes& scenes, const char* path) {
  if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0) return false;
  set_color_depth(WINDOWDEPTH);
  init_trigo();
  bool saved = false;
  {
    molecule3D molecule(-1);
    resetcamera();
    scenes.view.show(scenes.records[0], molecule);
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
  openoptions options;
  if (argc < 3 || !parseoptions(std::vector<std::string>(argv + 2, argv + argc), options)) {
    std::fprintf(stderr, "usage: openframe OUTPUT.png [--size WIDTHxHEIGHT] INPUT...\n");
    return 2;
  }
  setlonglens();
  filescenes scenes(options);
  while (scenes.records.empty() && !scenes.finished) scenes.readrecord(-1);
  scenes.feed.stop();
  if (scenes.records.empty()) return 1;
  setframesize(options.width != 0 ? options.width : BASEFRAMEWIDTH,
               options.height != 0 ? options.height : BASEFRAMEHEIGHT);
  return saveframe(scenes, argv[1]) ? 0 : 1;
}
