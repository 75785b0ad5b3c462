// Cover is judged on a coarse depth map of the atoms' inner discs; cells keep the nearest atom.
#include "render/atomlabels.h"

#include <allegro.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "render/displayshared.h"

namespace {

const int DEPTHCELL = 4;       // pixels a side of the cover map's cells
const float INNERPART = 0.7f;  // of the silhouette's radius: surely covered by the atom
const int LABELRISE = 10;      // the label's baseline above the atom's centre, in pixels

// Keeps the centre on the bitmap, which the unchecked cell indexes computed from it later rely on.
// A NaN coordinate fails its comparison and is refused too.
bool placed(const shape3D& atom, int w, int h) {
  const float z = atom.alignedorigin.z;
  const float x = atom.screenorigin.x, y = atom.screenorigin.y;
  return z > 0 && std::isfinite(z) && x >= 0 && y >= 0 && x < w && y < h;
}

// What the last frame drew of each atom, when it knows: shared scenes only.
bool shown(const molecule3D& m, int i) {
  // The looks are indexed by atom, so they count only when their number matches this molecule;
  // otherwise every atom passes as shown.
  const std::vector<unsigned char>& looks = lastatomlooks();
  if (m.sharedmeshes == nullptr || looks.size() != static_cast<size_t>(m.nbatoms)) return true;
  return looks[i] != LOOKHIDDEN;
}

// Without shared meshes the radius is 0, and the atom then covers no more than its centre's cell.
float radiusof(const molecule3D& m, int i) {
  if (m.sharedmeshes == nullptr) return 0;
  return silhouettepixels(m.atoms[i], m.sharedmeshes->meshof(m.atoms[i], i));
}

// The nearest depth over each cell of the map, from every shown atom's inner disc and centre.
class covermap {
 public:
  // Cells across and down, rounded up so that a partial cell at the right or bottom edge exists:
  // 10 pixels need 3 cells.
  int gw, gh;
  std::vector<float> depth;

  covermap(int w, int h)
      : gw((w + DEPTHCELL - 1) / DEPTHCELL),
        gh((h + DEPTHCELL - 1) / DEPTHCELL),
        depth(static_cast<size_t>(gw) * gh, std::numeric_limits<float>::infinity()) {}

  float& at(int cx, int cy) { return depth[static_cast<size_t>(cy) * gw + cx]; }

  // Lowers the depth of cells whose middle lies in the disc. With x = 10 and r = 3 columns 1 to 3
  // are tried, and in the centre's row only column 2, with its middle at 10, can be within reach.
  void cover(float x, float y, float r, float z) {
    const int left = std::max(0, static_cast<int>((x - r) / DEPTHCELL));
    const int right = std::min(gw - 1, static_cast<int>((x + r) / DEPTHCELL));
    const int top = std::max(0, static_cast<int>((y - r) / DEPTHCELL));
    const int bottom = std::min(gh - 1, static_cast<int>((y + r) / DEPTHCELL));
    for (int cy = top; cy <= bottom; cy++)
      for (int cx = left; cx <= right; cx++) {
        const float dx = (cx + 0.5f) * DEPTHCELL - x, dy = (cy + 0.5f) * DEPTHCELL - y;
        if (dx * dx + dy * dy <= r * r) at(cx, cy) = std::min(at(cx, cy), z);
      }
    // A small disc can miss every cell middle: x = 8 with r = 1 lies 2 pixels from the middle of
    // its column. Writing the centre's cell regardless means it never holds a depth greater than
    // this atom's own.
    float& centre = at(static_cast<int>(x) / DEPTHCELL, static_cast<int>(y) / DEPTHCELL);
    centre = std::min(centre, z);
  }
};

void drawlabel(BITMAP* bmp, const shape3D& atom, const std::string& text) {
  const int x = static_cast<int>(atom.screenorigin.x);
  const int y = static_cast<int>(atom.screenorigin.y) - LABELRISE;
  // The shadow goes first, one pixel right and down, so the white letters land on top; background
  // -1 leaves the picture between the letters.
  textout_centre_ex(bmp, font, text.c_str(), x + 1, y + 1, makecol(0, 0, 0), -1);
  textout_centre_ex(bmp, font, text.c_str(), x, y, makecol(LABELGREY, LABELGREY, LABELGREY), -1);
}

}  // namespace

bool haslabels(const std::vector<std::string>& texts) {
  for (const std::string& text : texts)
    if (!text.empty()) return true;
  return false;
}

std::vector<int> chooselabelledatoms(const molecule3D& m, const std::vector<std::string>& texts,
                                     int w, int h) {
  std::vector<int> candidates;
  if (!haslabels(texts)) return candidates;  // labels off: no cover to judge
  covermap cover(w, h);
  // The map must be complete before any candidate is judged, so this pass also enters atoms
  // without a text: they can hide others' labels.
  for (int i = 0; i < m.nbatoms; i++) {
    const shape3D& atom = m.atoms[i];
    if (!placed(atom, w, h) || !shown(m, i)) continue;
    cover.cover(atom.screenorigin.x, atom.screenorigin.y, INNERPART * radiusof(m, i),
                atom.alignedorigin.z);
    // The list of texts may be shorter than the list of atoms; the rest have no label.
    if (static_cast<size_t>(i) < texts.size() && !texts[i].empty()) candidates.push_back(i);
  }
  // Nearest first, so that the first atom to claim a label cell below is the nearest one eligible.
  std::sort(candidates.begin(), candidates.end(),
            [&m](int a, int b) { return m.atoms[a].alignedorigin.z < m.atoms[b].alignedorigin.z; });
  const int cellsacross = (w + LABELCELLWIDTH - 1) / LABELCELLWIDTH;
  std::vector<bool> taken(static_cast<size_t>(cellsacross) *
                          ((h + LABELCELLHEIGHT - 1) / LABELCELLHEIGHT));
  std::vector<int> chosen;
  for (const int i : candidates) {
    const shape3D& atom = m.atoms[i];
    const int x = static_cast<int>(atom.screenorigin.x), y = static_cast<int>(atom.screenorigin.y);
    // Strictly less: an atom that is itself the nearest finds its own depth here and passes, as do
    // atoms of equal depth.
    if (cover.at(x / DEPTHCELL, y / DEPTHCELL) < atom.alignedorigin.z) continue;
    // On a bitmap 640 wide there are 54 cells across, so a centre at (30, 20) falls in column 2 of
    // row 2, cell 110.
    const size_t cell = static_cast<size_t>(y / LABELCELLHEIGHT) * cellsacross + x / LABELCELLWIDTH;
    if (taken[cell]) continue;
    // Set only once the cover test is passed, so a covered atom does not use up the cell for one
    // behind it that is visible.
    taken[cell] = true;
    chosen.push_back(i);
  }
  return chosen;
}

void drawatomlabels(BITMAP* bmp, const molecule3D& molecule, const std::vector<std::string>& texts,
                    int highlighted, const std::string& highlightedtext) {
  // The highlighted atom's ordinary label is skipped to avoid writing two texts in one place,
  // though it still holds its cell against others.
  for (const int i : chooselabelledatoms(molecule, texts, bmp->w, bmp->h))
    if (i != highlighted) drawlabel(bmp, molecule.atoms[i], texts[i]);
  // Drawn last, over the other labels. The index is checked before the atom is read, and an atom
  // behind the eye gets no text.
  if (highlighted >= 0 && highlighted < molecule.nbatoms &&
      molecule.atoms[highlighted].alignedorigin.z > 0 && !highlightedtext.empty())
    drawlabel(bmp, molecule.atoms[highlighted], highlightedtext);
}
