// The style table; the cartoon's atoms are drawn as ball-and-stick until its ribbon is drawn.
#include "render/drawstyles.h"

#include <cstring>

// clang-format off
const stylerow Styles[NBSTYLES] = {
    // name              atoms             bonds
    {"ball-and-stick",   ATOMSCATALOGUE,   BONDSBUNDLES},
    {"spacefill",        ATOMSVANDERWAALS, BONDSNONE},
    {"sticks",           ATOMSSTICK,       BONDSSTICKS},
    {"wireframe",        ATOMSNONE,        BONDSLINES},
    {"cartoon",          ATOMSCATALOGUE,   BONDSBUNDLES},
};
// clang-format on

int findstyle(const char* name) {
  for (int k = 0; k < NBSTYLES; k++)
    if (std::strcmp(Styles[k].name, name) == 0) return k;
  return -1;
}
