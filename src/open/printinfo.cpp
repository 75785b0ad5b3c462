// The molecules' lines come through the same feed as the scenes, with its limits and reports.
#include "open/printinfo.h"

#include <cstdio>

#include "chemistry/infoline.h"
#include "front/moleculefeed.h"

int printinfo(const openoptions& options) {
  moleculefeed feed(options);
  chemicalmolecule molecule;
  int nbmolecules = 0;
  while (feed.take(molecule) == FEED_MOLECULE) {
    std::printf("%s\n", formatinfoline(feed.name, feed.nbfromcurrent, molecule).c_str());
    std::fflush(stdout);
    nbmolecules++;
  }
  return nbmolecules > 0 ? 0 : EXITNOMOLECULE;
}
