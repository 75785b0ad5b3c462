// One frame of the catalogue's largest scene, reached by the space bar and turned a step before
// each frame as a held turn key turns it: microseconds a frame (the median of several runs) on
// standard output. The same source is built natively and for the page (make bench-web), so the
// two are timed on the same work.
#include <allegro.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/commands.h"
#include "app/loopstate.h"
#include "geometry/frame.h"
#include "geometry/trigo.h"
#include "molecule/catalogue.h"
#include "molecule/molecule3D.h"
#include "render/drawframe.h"

namespace {

const int NBFRAMES = 200;  // a run: enough frames that the clock's grain does not count
const int NBRUNS = 9;
const int KEYTURN = '6';

int largestentry() {
  int largest = 0;
  for (int n = 1; n < NBCATALOGUE; n++)
    if (Catalogue[n].nbatoms > Catalogue[largest].nbatoms) largest = n;
  return largest;
}

double microsecondsaframe(loopstate& state, BITMAP* buffer) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < NBFRAMES; i++) {
    executecommand(state, KEYTURN);
    drawframe(state.molecule, buffer);
  }
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / NBFRAMES;
}

}  // namespace

int main() {
  install_allegro(SYSTEM_NONE, &errno, atexit);
  set_color_depth(16);  // the viewer's frames
  init_trigo();
  {
    molecule3D molecule(0);
    loopstate state(molecule);
    const int entry = largestentry();
    for (int n = 0; n < entry; n++) executecommand(state, KEYSPACE);
    BITMAP* buffer = create_bitmap(FRAMEWIDTH, FRAMEHEIGHT);
    std::vector<double> runs(NBRUNS);
    for (double& run : runs) run = microsecondsaframe(state, buffer);
    std::sort(runs.begin(), runs.end());
    printf("framecost: %s, %d atoms: %.1f us a frame\n", cataloguename(entry),
           Catalogue[entry].nbatoms, runs[NBRUNS / 2]);
    fflush(stdout);
    destroy_bitmap(buffer);
  }
  allegro_exit();
  return 0;
}
END_OF_MAIN()
