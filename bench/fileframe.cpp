// The lit frames of a file's first molecule as molspin-open's window draws them, turned a small
// step before each as a drag turns it: the median frame in milliseconds, for timing and profiling
// one style on a real file, and a checksum of every frame's pixels, which a change meant to leave
// them as they were must leave as it was.
#include <allegro.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "benchclock.h"
#include "front/filescenes.h"
#include "front/openoptions.h"
#include "geometry/camera.h"
#include "geometry/frame.h"
#include "geometry/trigo.h"

namespace {

const int COLORDEPTH = 16;

// The frame's rows folded into the checksum so far, FNV-1a's way a pixel at a time.
std::uint64_t addframe(std::uint64_t sum, BITMAP* frame) {
  for (int y = 0; y < frame->h; y++) {
    const auto* row = reinterpret_cast<const std::uint16_t*>(frame->line[y]);
    for (int x = 0; x < frame->w; x++) sum = (sum ^ row[x]) * 0x100000001B3ull;
  }
  return sum;
}

double median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

// usage: fileframe NBFRAMES MOLSPIN-OPEN-ARGUMENTS... (a file and, say, --style ball-and-stick)
int main(int argc, char** argv) {
  if (argc < 3 || install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 2;
  init_trigo();
  setlonglens();
  set_color_depth(COLORDEPTH);
  const int nbframes = std::atoi(argv[1]);
  openoptions options;
  if (!parseoptions(std::vector<std::string>(argv + 2, argv + argc), options)) {
    std::fprintf(stderr, "fileframe: %s\n", options.error.c_str());
    return 2;
  }
  {
    filescenes scenes(options);
    while (scenes.records.empty() && !scenes.finished) scenes.readrecord(-1);
    if (scenes.records.empty()) return 1;
    scenes.feed.stop();
    if (options.style >= 0) scenes.view.choices.style = options.style;
    molecule3D molecule(-1);
    scenes.view.show(scenes.records[0], molecule);
    BITMAP* buffer = create_bitmap(FRAMEWIDTH, FRAMEHEIGHT);
    std::vector<double> frames;
    std::uint64_t checksum = 0xCBF29CE484222325ull;
    for (int f = 0; f < nbframes; f++) {
      molecule.rotateall(0.01f, 0.02f, 0);
      const double t0 = benchclock::now();
      scenes.view.draw(molecule, buffer);
      frames.push_back(1000 * (benchclock::now() - t0));
      checksum = addframe(checksum, buffer);
    }
    std::printf("%.3f ms a frame (median of %d), pixels %016llx\n", median(frames), nbframes,
                static_cast<unsigned long long>(checksum));
    destroy_bitmap(buffer);
  }
  return 0;
}
END_OF_MAIN()
