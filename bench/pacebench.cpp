// Pace benchmark: the viewer's own frame step against the real screen for a fixed number of
// frames, with the frame rate and the share of a core that the process used meanwhile.
#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "geometry/camera.h"
#include "geometry/trigo.h"
#include "molecule/catalogue.h"
#include "molecule/molecule3D.h"
#include "platform/retrace.h"
#include "platform/screencopy.h"
#include "platform/screenmode.h"
#include "platform/startpicture.h"
#include "render/drawframe.h"

namespace {

const int BENZOCAINE = 8;
const int DEFAULTFRAMES = 700;  // ten seconds at 70 Hz

// Whole seconds and nanoseconds joined in one number: 2 s and 500000000 ns give 2.5. Callers use
// only differences between two readings of the same clock.
double seconds(clockid_t clock) {
  timespec t;
  clock_gettime(clock, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

void usage() {
  printf(
      "usage: pacebench [--frames N] [--entry N] [--unpaced] [--fullcopy]\n"
      "  --unpaced   no wait for the retrace: as many frames as the machine draws\n"
      "  --fullcopy  copy the whole buffer to the screen every frame\n");
}

}  // namespace

int main(int argc, char** argv) {
  int nbframes = DEFAULTFRAMES;
  int entry = BENZOCAINE;
  bool paced = true;
  bool fullcopy = false;
  for (int i = 1; i < argc; i++) {
    // The value is consumed by the ++i inside. An option that needs a value but stands last fails
    // this test and ends in the usage text.
    if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
      nbframes = atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--entry") == 0 && i + 1 < argc) {
      entry = atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--unpaced") == 0) {
      paced = false;
    } else if (std::strcmp(argv[i], "--fullcopy") == 0) {
      fullcopy = true;
    } else {
      usage();
      return 2;
    }
  }
  // Checked before any screen is opened. Text that is no number reads as 0, which is refused as a
  // frame count, so the divisions by nbframes below are never by zero.
  if (nbframes <= 0 || cataloguename(entry) == nullptr) {
    usage();
    return 2;
  }

  // Set up as the viewer is.
  if (allegro_init() != 0) return 1;
  install_keyboard();
  init_trigo();
  if (!setscreenmode()) {
    printf("no 800 x 600 screen: %s\n", screenmodeerror());
    return 1;
  }
  set_color_conversion(COLORCONV_TOTAL);
  resetcamera();
  molecule3D molecule(entry);
  // Created once the screen mode is set, so that it takes the colour depth in force then.
  BITMAP* buffer = create_bitmap(FRAMEWIDTH, FRAMEHEIGHT);
  // One object serves the whole run and is released after the loop.
  screencopy copy;

  // The clocks start after the setup, so only the frame loop is measured. The monotonic clock is
  // unaffected when the system's date is changed.
  const double wall0 = seconds(CLOCK_MONOTONIC);
  const double cpu0 = seconds(CLOCK_PROCESS_CPUTIME_ID);  // all threads, the library's too
  // Counts this thread alone; what the process clock shows beyond it was spent in other threads.
  const double thread0 = seconds(CLOCK_THREAD_CPUTIME_ID);
  for (int i = 0; i < nbframes; i++) {
    drawframe(molecule, buffer);
    if (fullcopy) {
      // The wait stands between drawing and copying, so that the copy starts right after it.
      if (paced) waitretrace();
      blit(buffer, screen, 0, 0, 0, 0, FRAMEWIDTH, FRAMEHEIGHT);
    } else if (paced) {
      showframe(buffer, copy);  // the viewer's own step
    } else {
      // Copies directly, leaving out the paced step, so the machine's speed sets the rate.
      copy.copychanged(buffer, screen);
    }
  }
  const double wall = seconds(CLOCK_MONOTONIC) - wall0;
  const double cpu = seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
  const double thread = seconds(CLOCK_THREAD_CPUTIME_ID) - thread0;

  // For example, 700 frames in 10 s of wall time with 0.5 s of CPU print 70.0 frames per second,
  // 0.714 ms a frame and 5.0% of one core. With several threads busy the process share can pass
  // 100%.
  printf(
      "%s, %d bits, %s, %s: %d frames in %.2f s = %.1f frames per second; "
      "%.3f ms of CPU a frame, %.1f%% of one core (%.1f%% in the frame loop's thread)\n",
      cataloguename(entry), get_color_depth(), paced ? "paced" : "unpaced",
      fullcopy ? "whole buffer copied" : "changed rows copied", nbframes, wall, nbframes / wall,
      1000 * cpu / nbframes, 100 * cpu / wall, 100 * thread / wall);

  // Everything is given back while the library is still running; allegro_exit comes last.
  copy.release();
  destroy_bitmap(buffer);
  molecule.destroyatoms();
  molecule.destroymolecule();
  allegro_exit();
  return 0;
}
END_OF_MAIN()
