// The style table; the cartoon's atoms outside its ribbon are drawn as in ball-and-stick.
#include "render/drawstyles.h"

#include <cstring>

#include "render/displayshared.h"

namespace {

const float SPACEFILLDISCPIXELS = 24.0f;

}  // namespace

// clang-format off
const stylerow Styles[NBSTYLES] = {
    // name              atoms             bonds         discs below          exact from
    {"ball-and-stick",   ATOMSCATALOGUE,   BONDSBUNDLES, LODPIXELS,           EXACTPIXELS},
    {"spacefill",        ATOMSVANDERWAALS, BONDSNONE,    SPACEFILLDISCPIXELS, SPACEFILLDISCPIXELS},
    {"sticks",           ATOMSSTICK,       BONDSSTICKS,  LODPIXELS,           EXACTPIXELS},
    {"wireframe",        ATOMSNONE,        BONDSLINES,   LODPIXELS,           EXACTPIXELS},
    {"cartoon",          ATOMSCATALOGUE,   BONDSBUNDLES, LODPIXELS,           EXACTPIXELS},
};
// clang-format on

int findstyle(const char* name) {
  for (int k = 0; k < NBSTYLES; k++)
    if (std::strcmp(Styles[k].name, name) == 0) return k;
  return -1;
}
