// A mark's size comes from the look the last frame gave the atom: its silhouette, or a mark's.
#include "render/highlightmark.h"

#include <allegro.h>

#include <cmath>

#include "molecule/meshcache.h"
#include "render/colortable.h"
#include "render/displayshared.h"

namespace {

// Marks past this many pixels from the frame are not drawn.
const float REACHPIXELS = 4000.0f;

// The outline's radius in pixels, or a negative one when the atom shows nothing to mark.
float outlinepixels(const molecule3D& m, int index) {
  const std::vector<unsigned char>& looks = lastatomlooks();
  if (m.sharedmeshes == nullptr || index < 0 || index >= m.nbatoms ||
      looks.size() != static_cast<size_t>(m.nbatoms))
    return -1;
  const shape3D& atom = m.atoms[index];
  if (!(atom.alignedorigin.z > 0) || !(std::fabs(atom.screenorigin.x) < REACHPIXELS) ||
      !(std::fabs(atom.screenorigin.y) < REACHPIXELS))
    return -1;
  switch (looks[index]) {
    case LOOKHIDDEN: return -1;
    case LOOKMARK: return MARKPIXELS;
    default: return silhouettepixels(atom, m.sharedmeshes->meshof(atom, index));
  }
}

}  // namespace

void drawhighlightmark(const molecule3D& m, int index, highlightmark mark, BITMAP* bmp) {
  const float outline = outlinepixels(m, index);
  if (outline < 0) return;
  const shape3D& atom = m.atoms[index];
  const int x = static_cast<int>(atom.screenorigin.x), y = static_cast<int>(atom.screenorigin.y);
  const int r = static_cast<int>(std::ceil(outline)) + MARKGAP;
  const int red = highlightcolor();
  if (mark == MARKRING) {
    circle(bmp, x, y, r, red);
    circle(bmp, x, y, r + 1, red);
    return;
  }
  const int d = static_cast<int>(std::ceil(r * 0.7071f));
  for (int offset = 0; offset <= 1; offset++) {
    line(bmp, x - d + offset, y - d, x + d + offset, y + d, red);
    line(bmp, x - d + offset, y + d, x + d + offset, y - d, red);
  }
}
