// The depth buffer, not the order, decides what shows; balls are drawn nearest first only so that
// the samples of those behind cost one test each.
#include "lit/litscene.h"

#include <allegro.h>

#include <algorithm>
#include <array>
#include <limits>

#include "geometry/frame.h"
#include "geometry/trigo.h"
#include "lit/litbondorder.h"
#include "lit/litcylinder.h"
#include "lit/litdepthcue.h"
#include "lit/litline.h"
#include "lit/litpicture.h"
#include "lit/litribbon.h"
#include "lit/litsphere.h"
#include "molecule/meshcache.h"
#include "render/colortable.h"
#include "render/depthkeys.h"
#include "render/displayshape.h"
#include "render/displayshared.h"
#include "render/drawstyles.h"

namespace {

// Ball-and-stick's bonds, thinner than the sticks' (scene units).
const float BALLSTICKBONDRADIUS = 0.6f * STICKRADIUS;

// Wireframe's lines and lone atoms' dots at the base frame, in pixels; larger frames scale them.
const float LINEPIXELS = 2.0f;
const float DOTPIXELS = 2.5f;

litpoint pointof(const point_3D& p) { return {p.x, p.y, p.z}; }

litcolour colourof(int colorcode) {
  const rgbcolor c = lookupcolor(colorcode);
  return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)};
}

// The frame's colours by code, each looked up once a frame (a lookup searches the element
// table): direct-mapped, each entry keeping the code it holds.
class colourmemo {
 public:
  void reset() { codes.fill(std::numeric_limits<int>::min()); }
  const litcolour& of(int colorcode) {
    const std::size_t k = static_cast<unsigned>(colorcode) % NBENTRIES;
    if (codes[k] != colorcode) {
      codes[k] = colorcode;
      colours[k] = colourof(colorcode);
    }
    return colours[k];
  }

 private:
  static const std::size_t NBENTRIES = 64;
  std::array<int, NBENTRIES> codes;
  std::array<litcolour, NBENTRIES> colours;
};

// What a frame's balls and bonds read of a shown atom, gathered in the atoms' order once: the
// depth order and the bonds then visit this small record, not the atom's.
struct shownatom {
  litprojected centre;
  float ball;  // radius, scene units
  int colorcode;
};

// What a frame keeps from one to the next, so that it allocates nothing: the balls' depth order,
// the shown atoms' records, each atom's bonds, and the colours of the codes drawn.
struct framescratch {
  std::vector<std::uint64_t> order, spare;
  std::vector<shownatom> shown;
  bondneighbours neighbours;
  colourmemo colours;
};

// At namespace scope, not a function's static: every ball and bond reaches it, and a static
// would be tested for its construction at each.
framescratch Scratch;

framescratch& scratch() { return Scratch; }

bondneighbours& neighbours() { return scratch().neighbours; }

// Inlined: every ball and bond asks for its colours.
[[gnu::always_inline]] inline const litcolour& colourofcode(int colorcode) {
  return scratch().colours.of(colorcode);
}

// A length in the base frame's pixels as the target's samples: at least the base's, scaled with
// a larger frame.
float basesamples(const littarget& t, float pixels) {
  const float scale = t.focalfactor / (t.samples * LENSFOCALFACTOR);
  return std::max(pixels, pixels * scale) * t.samples;
}

// Balls covering more than this share of the box their centres span are drawn nearest first.
const double DENSEBALLS = 1.0;

// Balls a few places ahead in the depth order are fetched while one is drawn: the order jumps
// about the atoms' records, and each ball would wait on memory otherwise.
const int PREFETCHAHEAD = 16;

shownatom makeshownatom(molecule3D& m, int i, const littarget& t) {
  const shape3D& atom = m.atoms[i];
  return {t.project(pointof(atom.alignedorigin)), m.sharedmeshes->meshof(atom, i).outerradius,
          atom.colorcode};
}

// What drawsphereof reads of the atom. Inlined where it is used: as a call of its own, it would
// be found to have no effect and be dropped.
[[gnu::always_inline]] inline void prefetchball(const shownatom* shown, int i) {
  __builtin_prefetch(&shown[i]);
}

// How much the balls of a frame cover one another: the sum of their discs' areas against the box
// their centres span, from at most SPREADBALLS of them spread through the order. Where they are
// dense (spacefill, or any style near), nearest first is worth its sort: a sample of a ball behind
// costs one test, not its shading. Where they are small and apart (a large molecule's
// ball-and-stick, a sample or two each), the atoms' own order draws neighbours in space one after
// another, through the same lines of the target, and costs less than the sort and its jumps about
// the target. Either way the depths decide what shows.
const int SPREADBALLS = 1024;

bool aredense(const std::vector<std::uint64_t>& order, const std::vector<shownatom>& shown) {
  const std::size_t step = std::max<std::size_t>(1, order.size() / SPREADBALLS);
  double area = 0;
  float left = 0, top = 0, right = -1, bottom = -1;
  for (std::size_t k = 0; k < order.size(); k += step) {
    const shownatom& a = shown[payloadof(order[k])];
    const litprojected& c = a.centre;
    const float pixels = c.scale * a.ball;
    area += static_cast<double>(pixels) * pixels * static_cast<double>(step);
    if (k == 0) left = right = c.sx, top = bottom = c.sy;
    left = std::min(left, c.sx);
    right = std::max(right, c.sx);
    top = std::min(top, c.sy);
    bottom = std::max(bottom, c.sy);
  }
  const double box =
      (static_cast<double>(right) - left + 1) * (static_cast<double>(bottom) - top + 1);
  return !(PI * area < DENSEBALLS * box);  // NaN sums too
}

// The atom's ball.
void drawsphereof(int i, const shownatom& a, littarget& t, litdepths& depths,
                  std::vector<unsigned char>& looks) {
  const litprojected& c = a.centre;
  if (!(c.p.z + a.ball >= NEARLIMITZ)) return;
  drawlitball(t, c, a.ball, colourofcode(a.colorcode), static_cast<std::uint32_t>(i), NEARLIMITZ);
  depths.take(c.p.z - a.ball, c.p.z + a.ball);
  looks[i] = LOOKDISC;
}

// The bond's cylinders between its atoms ea and eb; side by side for a multiple bond. Between
// balls (both its atoms' drawn) a single bond leaves out what they hide.
void drawbondof(molecule3D& m, int link, float radius, const shownatom& ea, const shownatom& eb,
                bool betweenballs, littarget& t) {
  const moleculelink& bond = m.links[link];
  const litcolour ca = colourofcode(ea.colorcode);
  const litcolour cb = colourofcode(eb.colorcode);
  const bondorderrow& order = bondorderof(bond.linktype);
  if (order.nbcylinders == 1) {
    drawlitbond(t, ea.centre, eb.centre, radius, betweenballs ? ea.ball : 0,
                betweenballs ? eb.ball : 0, ca, cb, bond.atom1, bond.atom2, NEARLIMITZ);
    return;
  }
  const litpoint pa = ea.centre.p, pb = eb.centre.p;
  const litpoint side = neighbours().sidewaysof(m, link);
  for (int k = 0; k < order.nbcylinders; k++) {
    const float offset = radius * order.spacingpart * (k - (order.nbcylinders - 1) / 2.0f);
    const litpoint d = {side.x * offset, side.y * offset, side.z * offset};
    drawlithalves(t, {pa.x + d.x, pa.y + d.y, pa.z + d.z}, {pb.x + d.x, pb.y + d.y, pb.z + d.z},
                  radius * order.radiuspart, ca, cb, bond.atom1, bond.atom2, NEARLIMITZ);
  }
}

bool isbondshown(const meshcache& cache, const moleculelink& bond) {
  return cache.isshown(bond.atom1) && cache.isshown(bond.atom2);
}

// Wireframe: a line for each bond, a dot for each atom no bond of which is drawn.
void drawwireframe(molecule3D& m, littarget& t, litdepths& depths,
                   std::vector<unsigned char>& looks) {
  const meshcache& cache = *m.sharedmeshes;
  const float width = basesamples(t, LINEPIXELS);
  std::vector<unsigned char> bonded(m.nbatoms, 0);
  for (int i = 0; i < m.nblinks; i++) {
    const moleculelink& bond = m.links[i];
    if (!isbondshown(cache, bond)) continue;
    const shape3D& a = m.atoms[bond.atom1];
    const shape3D& b = m.atoms[bond.atom2];
    drawlitline(t, pointof(a.alignedorigin), pointof(b.alignedorigin), width,
                colourofcode(a.colorcode), colourofcode(b.colorcode), bond.atom1, bond.atom2,
                NEARLIMITZ);
    bonded[bond.atom1] = bonded[bond.atom2] = 1;
  }
  const float dot = basesamples(t, DOTPIXELS);
  for (int i = 0; i < m.nbatoms; i++) {
    if (!cache.isshown(i)) continue;
    const shape3D& atom = m.atoms[i];
    const float z = atom.alignedorigin.z;
    if (!(z >= NEARLIMITZ)) continue;
    looks[i] = LOOKMARK;
    depths.take(z, z);
    if (!bonded[i])
      drawlitdot(t, pointof(atom.alignedorigin), dot, colourofcode(atom.colorcode), i, NEARLIMITZ);
  }
}

// The style's balls and bonds over every shown atom.
void drawatomsandbonds(molecule3D& m, littarget& t, litdepths& depths,
                       std::vector<unsigned char>& looks) {
  const meshcache& cache = *m.sharedmeshes;
  const stylerow& style = Styles[cache.style];
  if (style.atoms == ATOMSNONE) {
    drawwireframe(m, t, depths, looks);
    return;
  }
  framescratch& f = scratch();
  f.order.clear();
  f.shown.resize(m.nbatoms);
  for (int i = 0; i < m.nbatoms; i++) {
    const float z = m.atoms[i].alignedorigin.z;
    if (!cache.isshown(i)) continue;
    f.shown[i] = makeshownatom(m, i, t);
    if (!(z == z)) continue;
    f.order.push_back(keyedentry(farfirstkey(z), i));
  }
  t.ballsapart = !aredense(f.order, f.shown);
  if (!t.ballsapart) sortbykey(f.order, f.spare);
  const int nbballs = static_cast<int>(f.order.size());
  for (int k = nbballs - 1; k >= 0; k--) {
    if (k >= PREFETCHAHEAD)
      prefetchball(f.shown.data(), static_cast<int>(payloadof(f.order[k - PREFETCHAHEAD])));
    const int i = static_cast<int>(payloadof(f.order[k]));
    drawsphereof(i, f.shown[i], t, depths, looks);
  }
  if (style.bonds != BONDSBUNDLES && style.bonds != BONDSSTICKS) return;
  const float radius = style.bonds == BONDSSTICKS ? STICKRADIUS : BALLSTICKBONDRADIUS;
  neighbours().update(m);
  for (int i = 0; i < m.nblinks; i++) {
    const moleculelink& bond = m.links[i];
    if (!isbondshown(cache, bond)) continue;
    const shownatom& ea = f.shown[bond.atom1];
    const shownatom& eb = f.shown[bond.atom2];
    // Most bonds of a large molecule: single, a sample wide, straight to their walk.
    if (bondorderof(bond.linktype).nbcylinders == 1 &&
        drawlitthinbond(t, ea.centre, eb.centre, radius, colourofcode(ea.colorcode),
                        colourofcode(eb.colorcode), bond.atom1, bond.atom2, NEARLIMITZ))
      continue;
    drawbondof(m, i, radius, ea, eb, true, t);
  }
}

// The cartoon: the ribbon, and its other atoms and bonds in ball-and-stick.
void drawcartoon(molecule3D& m, const cartoonmodel& ribbon, littarget& t, litdepths& depths,
                 std::vector<unsigned char>& looks) {
  drawlitribbon(ribbon, m, t, depths);
  for (int atom : ribbon.traceatoms) looks[atom] = LOOKMARK;
  const meshcache& cache = *m.sharedmeshes;
  t.ballsapart = true;  // the ligands' balls, in ball-and-stick
  for (int atom : ribbon.shownatoms)
    if (cache.isshown(atom)) drawsphereof(atom, makeshownatom(m, atom, t), t, depths, looks);
  neighbours().update(m);
  for (int link : ribbon.shownbonds) {
    const moleculelink& bond = m.links[link];
    if (!isbondshown(cache, bond)) continue;
    drawbondof(m, link, BALLSTICKBONDRADIUS, makeshownatom(m, bond.atom1, t),
               makeshownatom(m, bond.atom2, t), false, t);
  }
}

// The target as rows top to top + rows of a picture of width x height pixels, samples x samples
// a pixel, through the lens in use: resized when it is of another size, else cleared.
void settarget(littarget& t, int width, int height, int samples, int top, int rows) {
  const bool itemsfit = t.item.size() == (t.keepsitems ? t.colour.size() : 0);
  if (t.width != width * samples || t.height != rows * samples || t.samples != samples ||
      !itemsfit) {
    t.samples = samples;
    t.resize(width * samples, rows * samples);
  } else {
    t.clear();
  }
  const framelens lens = lensforframe(width, height);
  t.focalfactor = lens.focalfactor * samples;
  t.centrex = lens.centrex * samples;
  t.centrey = (lens.centrey - top) * samples;
}

}  // namespace

depthcue drawlitscene(molecule3D& m, const cartoonmodel* ribbon, const litsettings& settings,
                      littarget& t) {
  std::vector<unsigned char>& looks = resetatomlooks(m.nbatoms);
  scratch().colours.reset();  // a file read since may have added an element's row
  litdepths depths = {std::numeric_limits<float>::infinity(),
                      -std::numeric_limits<float>::infinity()};
  if (ribbon != nullptr)
    drawcartoon(m, *ribbon, t, depths, looks);
  else
    drawatomsandbonds(m, t, depths, looks);
  return makedepthcue(settings.depthcue, depths.nearz, depths.farz);
}

void drawlitframe(molecule3D& m, const cartoonmodel* ribbon, const litsettings& settings,
                  littarget& window, BITMAP* bmp) {
  clear_bitmap(bmp);
  m.generateall();
  if (bitmap_color_depth(bmp) == 16) {
    window.keepsitems = true;
    settarget(window, bmp->w, bmp->h, 1, 0, bmp->h);
    copytarget(window, drawlitscene(m, ribbon, settings, window), bmp, 0);
    return;
  }
  // Bands of whole pixels' rows, each a target whose centre is moved up by the rows above it.
  const int samples = PICTURESAMPLES;
  const int bandrows = std::max(1, BANDSAMPLES / std::max(1, bmp->w * samples * samples));
  littarget band;
  for (int top = 0; top < bmp->h; top += bandrows) {
    settarget(band, bmp->w, bmp->h, samples, top, std::min(bandrows, bmp->h - top));
    copytarget(band, drawlitscene(m, ribbon, settings, band), bmp, top);
  }
}

int findlitatom(const littarget& window, int x, int y) {
  if (x < 0 || y < 0 || x >= window.width || y >= window.height || window.item.empty()) return -1;
  const std::size_t i = window.index(x, y);
  if (!window.isdrawn(i)) return -1;
  const std::uint32_t what = window.item[i];
  return what == NOTHINGDRAWN ? -1 : static_cast<int>(what);
}
