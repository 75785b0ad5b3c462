// Looks are applied to a built shared-mesh scene in place, so a new style or scheme costs one pass
// over the atoms (and the ribbon's residues) and keeps the view; the cartoon is built once a scene.
#include "front/sceneview.h"

#include <allegro.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "app/selection.h"
#include "front/cartoonbuild.h"
#include "front/polymerchains.h"
#include "front/sceneelements.h"
#include "geometry/camera.h"
#include "molecule/elements.h"
#include "molecule/meshcache.h"
#include "molecule/periodictable.h"
#include "render/atompick.h"
#include "render/drawcartoon.h"
#include "render/drawframe.h"
#include "render/drawstyles.h"

namespace {

// Turns the user's choices and a record's content into a look, and gives that look to a built
// scene in place. A new scene gets its cartoon first, then its look, then a camera fitted to the
// atoms that look shows; a changed look leaves scene and camera alone and goes through applyall
// only. There the shown flags are written afresh before the ribbon hides more of them, so atoms
// hidden under a ribbon return when the style changes. Drawing into the window records whether the
// frame was lit, and picking relies on that to search the right kind of frame.
const int HYDROGEN = 1;
const int OXYGEN = 8;
const char* const WATERNAMES[] = {"HOH", "WAT", "DOD"};

// An index outside the labels, such as the negative one of an atom without a residue, matches no
// name.
bool haslabel(const scenerecord& record, int label, const char* const* names, int nbnames) {
  if (label < 0 || label >= static_cast<int>(record.labels.size())) return false;
  for (int k = 0; k < nbnames; k++)
    if (record.labels[label] == names[k]) return true;
  return false;
}

// Facts count only when there is one for each atom; otherwise the callers here fall back to
// defaults instead of indexing a list of another length.
bool factsknown(const scenerecord& record) { return record.facts.size() == record.atoms.size(); }

struct atomsizes {
  int spherescale, cubesize;
};

// Keeps carbon's ratio of cube to sphere, so a sphere scale of CARBONSPHERESCALE gives a cube of
// CARBONCUBESIZE.
int cubefor(int spherescale) {
  return static_cast<int>(std::lround(float(spherescale) * CARBONCUBESIZE / CARBONSPHERESCALE));
}

// The sphere scale and cube edge of an element's atom in a style.
atomsizes sizesof(int colorcode, int style) {
  const elementrow& element = *findelementrow(colorcode);
  switch (Styles[style].atoms) {
    case ATOMSVANDERWAALS: {
      // The radius in scene units, divided by the radius one step of sphere scale stands for,
      // gives the scale, rounded to the nearest whole step.
      const float radius = findperiodicrow(colorcode).vdwradius * UNITSPERANGSTROM;
      const int scale = static_cast<int>(std::lround(radius / SPHERERADIUSPART));
      return {scale, cubefor(scale)};
    }
    case ATOMSSTICK:
    // ATOMSNONE takes the stick's sizes, so the camera fit and the mesh picks still have a size to
    // work with.
    case ATOMSNONE: {
      const int scale = static_cast<int>(std::lround(STICKRADIUS / SPHERERADIUSPART));
      return {scale, cubefor(scale)};
    }
    default: return {element.spherescale, element.cubesize};
  }
}

// Chains by their order in the file, from 0; atoms of no chain take the first chain's.
std::vector<int> chainordinals(const scenerecord& record) {
  std::vector<int> ordinals(record.atoms.size(), 0);
  if (!factsknown(record)) return ordinals;
  std::unordered_map<int, int> seen;
  for (size_t i = 0; i < record.atoms.size(); i++) {
    const int chain = record.facts[i].chain;
    if (chain < 0) continue;
    // emplace keeps an entry that is already there, and the size is read before the insertion, so
    // chains 7, 7, 3, 7 get the ordinals 0, 0, 1, 0.
    ordinals[i] = seen.emplace(chain, static_cast<int>(seen.size())).first->second;
  }
  return ordinals;
}

std::vector<int> colourcodes(const scenerecord& record, int scheme) {
  std::vector<int> codes(record.atoms.size());
  // Outside the chain scheme this is a copy of the zeros, which nothing reads.
  const std::vector<int> chains = scheme == COLOURSCHAIN ? chainordinals(record) : codes;
  for (size_t i = 0; i < record.atoms.size(); i++) {
    const int element = record.atoms[i].colorcode;
    switch (scheme) {
      case COLOURSCHAIN: codes[i] = chaincolourcode(chains[i]); break;
      case COLOURSSTRUCTURE:
        codes[i] = structurecolourcode(factsknown(record) ? record.facts[i].structure : 'L');
        break;
      case COLOURSMOLSPIN: codes[i] = element; break;
      default: codes[i] = elementcolourcode(element); break;
    }
  }
  return codes;
}

}  // namespace

bool haspolymerchain(const scenerecord& record) {
  return longestchain(findpolymerchains(record)) >= CARTOONMINRESIDUES;
}

scenelook resolvelook(const viewchoices& choices, const scenerecord& record, bool polymer) {
  scenelook look;
  look.polymer = polymer;
  // Zero is a real choice, the first row of the styles, so the test is for -1 and not for zero.
  // Waters and hydrogens follow the same rule, where 0 means hidden.
  look.style = choices.style >= 0 ? choices.style : polymer ? STYLECARTOON : STYLEBALLANDSTICK;
  look.colours = choices.colours;
  look.waters = choices.waters >= 0 ? choices.waters != 0 : !polymer;
  look.hydrogens = choices.hydrogens >= 0
                       ? choices.hydrogens != 0
                       : static_cast<int>(record.atoms.size()) <= HYDROGENSHOWNATOMS;
  return look;
}

std::vector<unsigned char> findwaters(const scenerecord& record, bool polymer) {
  const int nbatoms = static_cast<int>(record.atoms.size());
  std::vector<unsigned char> waters(nbatoms, 0);
  if (factsknown(record))
    for (int i = 0; i < nbatoms; i++)
      waters[i] = haslabel(record, record.facts[i].residue, WATERNAMES, 3);
  // Outside a polymer file a lone oxygen may be the very content of the scene, so there the
  // residue names alone decide.
  if (!polymer) return waters;
  std::vector<unsigned char> bonded(nbatoms, 0);
  for (const scenebond& bond : record.bonds) {
    // A bond end outside the atoms is passed over, and the other end still counts as bonded.
    if (bond.atom1 >= 0 && bond.atom1 < nbatoms) bonded[bond.atom1] = 1;
    if (bond.atom2 >= 0 && bond.atom2 < nbatoms) bonded[bond.atom2] = 1;
  }
  for (int i = 0; i < nbatoms; i++)
    if (record.atoms[i].colorcode == OXYGEN && !bonded[i]) waters[i] = 1;
  return waters;
}

std::vector<unsigned char> findshownatoms(const scenerecord& record, const scenelook& look) {
  std::vector<unsigned char> shown(record.atoms.size(), 1);
  if (!look.waters) {
    const std::vector<unsigned char> waters = findwaters(record, look.polymer);
    for (size_t i = 0; i < shown.size(); i++)
      if (waters[i]) shown[i] = 0;
  }
  if (!look.hydrogens)
    for (size_t i = 0; i < shown.size(); i++)
      if (record.atoms[i].colorcode == HYDROGEN) shown[i] = 0;
  return shown;
}

sceneframe fitshownatoms(const scenerecord& record, const std::vector<unsigned char>& shown,
                         int style) {
  sceneframe frame;
  // With every atom shown the centre stays 0, 0, 0, which is the record's own, so the box is
  // worked out only when something is hidden.
  const bool all = std::find(shown.begin(), shown.end(), 0) == shown.end();
  if (!all) {
    // The limits start inside out, so that the first shown atom sets both. If no atom is shown
    // they stay that way, and the test below leaves the centre at zero.
    int low[3] = {INT32_MAX, INT32_MAX, INT32_MAX}, high[3] = {INT32_MIN, INT32_MIN, INT32_MIN};
    for (size_t i = 0; i < record.atoms.size(); i++) {
      if (!shown[i]) continue;
      const sceneatom& a = record.atoms[i];
      const int p[3] = {a.x, a.y, a.z};
      for (int axis = 0; axis < 3; axis++) {
        low[axis] = std::min(low[axis], p[axis]);
        high[axis] = std::max(high[axis], p[axis]);
      }
    }
    if (low[0] <= high[0]) {
      // The sum is taken in 64 bits because two int coordinates can overflow: 2000000000 and
      // 2100000000 add up to 4100000000, while their middle, 2050000000, fits again.
      frame.cx = static_cast<int>((int64_t(low[0]) + high[0]) / 2);
      frame.cy = static_cast<int>((int64_t(low[1]) + high[1]) / 2);
      frame.cz = static_cast<int>((int64_t(low[2]) + high[2]) / 2);
    }
  }
  std::vector<fitpoint> points;
  for (size_t i = 0; i < record.atoms.size(); i++) {
    if (!shown[i]) continue;
    const sceneatom& a = record.atoms[i];
    const atomsizes sizes = sizesof(a.colorcode, style);
    // Points are taken relative to the centre the scene will turn about, each with the reach of
    // its atom, so that the outermost atoms fit whole and not just their middles.
    points.push_back({float(a.x - frame.cx), float(a.y - frame.cy), float(a.z - frame.cz),
                      atomreach(sizes.spherescale, sizes.cubesize)});
  }
  frame.zfixfactor = fitcamera(points);
  return frame;
}

void colourribbon(const scenerecord& record, const scenelook& look, cartoonmodel& model) {
  const std::vector<int> codes = colourcodes(record, look.colours);
  const bool bychain = look.colours == COLOURSCHAIN;
  const std::vector<int> chains = bychain ? chainordinals(record) : std::vector<int>();
  // The numbers in residuecolor are places in the palette chosen here, so palette and numbers have
  // to be replaced together.
  if (bychain)
    model.palette.assign(Chaincolours, Chaincolours + NBCHAINCOLOURS);
  else
    model.palette.assign(Structurecolours, Structurecolours + 3);
  const size_t nbresidues = model.traceatoms.size();
  model.tracecodes.resize(nbresidues);
  model.residuecolor.resize(nbresidues);
  for (size_t k = 0; k < nbresidues; k++) {
    const int atom = model.traceatoms[k];
    model.tracecodes[k] = codes[atom];
    // Chain ordinals have no upper limit, so they wrap round the palette: the chain with ordinal
    // NBCHAINCOLOURS gets colour 0 again.
    model.residuecolor[k] =
        bychain ? chains[atom] % NBCHAINCOLOURS
                : structurecolourindex(factsknown(record) ? record.facts[atom].structure : 'L');
  }
}

// The molecule must have been built from this record with shared meshes, since atom i of one is
// taken as atom i of the other. The colour codes are written whole each time, so an old highlight
// does not outlive the call.
int applylook(const scenerecord& record, const scenelook& look, molecule3D& molecule,
              int selectedatom) {
  meshcache& cache = *molecule.sharedmeshes;
  const std::vector<int> codes = colourcodes(record, look.colours);
  std::vector<unsigned char> shown = findshownatoms(record, look);
  // One pair of meshes per element, found once.
  std::unordered_map<int, std::pair<int, int>> picks;
  // Sizes depend on the element and the style alone, so the mesh cache is searched once for each
  // element rather than once for each atom.
  for (int i = 0; i < molecule.nbatoms; i++) {
    const int element = record.atoms[i].colorcode;
    auto found = picks.find(element);
    if (found == picks.end()) {
      const atomsizes sizes = sizesof(element, look.style);
      found =
          picks
              .emplace(element, std::make_pair(cache.findorbuild(SHAPE_SPHERE, sizes.spherescale),
                                               cache.findorbuild(SHAPE_CUBE, sizes.cubesize)))
              .first;
    }
    cache.spherepick[i] = found->second.first;
    cache.cubepick[i] = found->second.second;
    // selectedatom counts from 1, so 5 highlights index 4, and 0 matches no atom.
    molecule.atoms[i].colorcode = codes[i] + (i == selectedatom - 1 ? HIGHLIGHT : 0);
  }
  const int nbshown = static_cast<int>(std::count(shown.begin(), shown.end(), 1));
  // An empty list stands for every atom shown. The count has to come first, as it can no longer be
  // taken from a cleared or moved list.
  if (nbshown == molecule.nbatoms) shown.clear();
  cache.shown = std::move(shown);
  cache.style = look.style;
  return nbshown;
}

namespace {

// The camera distance lives in a global and not in the molecule, so building and setting it are
// kept together for both callers.
void buildframed(const scenerecord& record, const sceneframe& frame, molecule3D& molecule) {
  buildsceneabout(record, frame.cx, frame.cy, frame.cz, molecule);
  ZFIXFACTOR = frame.zfixfactor;
}

}  // namespace

bool sceneview::drawsribbon() const { return look.style == STYLECARTOON && cartoon.anchor >= 0; }

bool sceneview::drawslit(const molecule3D& molecule) const {
  // The first atom's shape stands for the whole scene's.
  return look.colours != COLOURSMOLSPIN && molecule.sharedmeshes != nullptr &&
         (molecule.nbatoms == 0 || molecule.atoms[0].shapetype != SHAPE_CUBE);
}

void sceneview::draw(molecule3D& molecule, BITMAP* frame) const {
  const bool lit = drawslit(molecule);
  // The window's frames are told from saved pictures by their 16-bit depth. A 24- or 32-bit
  // picture leaves drewlit as it was, so picks still follow what the window shows.
  const bool towindow = bitmap_color_depth(frame) == 16;
  if (towindow) drewlit = lit;
  if (lit)
    drawlitframe(molecule, drawsribbon() ? &cartoon : nullptr, light, window, frame);
  else if (drawsribbon())
    drawcartoonframe(cartoon, molecule, frame);
  else
    drawframe(molecule, frame);
}

int sceneview::findatom(const molecule3D& molecule, int x, int y) const {
  if (drewlit) return findlitatom(window, x, y);
  return drawsribbon() ? findcartoonat(cartoon, molecule, x, y) : findatomat(molecule, x, y);
}

namespace {

// Under the ribbon a polymer's atoms other than its residues' trace atoms are neither drawn nor
// picked, so that Enter, a and s step from residue to residue and over what stays atoms.
void hideunderribbon(const cartoonmodel& model, molecule3D& molecule) {
  const int nbatoms = molecule.nbatoms;
  std::vector<unsigned char> kept(nbatoms, 0);
  for (int atom : model.shownatoms) kept[atom] = 1;
  for (int atom : model.traceatoms) kept[atom] = 1;
  std::vector<unsigned char>& shown = molecule.sharedmeshes->shown;
  // The empty list that means all shown must be written out before single atoms can be cleared.
  // Flags are only cleared below, so waters or hydrogens the look hides stay hidden even when the
  // cartoon keeps them.
  if (shown.empty()) shown.assign(nbatoms, 1);
  for (int i = 0; i < nbatoms; i++)
    if (!kept[i]) shown[i] = 0;
}

}  // namespace

// The cartoon comes first because its longest chain decides the default style and waters, and the
// fit needs the look to know which atoms count. Nothing is highlighted in a new scene.
void sceneview::show(const scenerecord& record, molecule3D& molecule) {
  cartoon = buildcartoon(record);
  look = resolvelook(choices, record, cartoon.longestchain >= CARTOONMINRESIDUES);
  first = fitshownatoms(record, findshownatoms(record, look), look.style);
  buildframed(record, first, molecule);
  applyall(record, molecule, 0);
}

void sceneview::restyle(const scenerecord& record, molecule3D& molecule, int selectedatom) {
  // Whether the scene is a polymer depends on the record alone, so the answer found by show is
  // used again without another search for chains.
  look = resolvelook(choices, record, look.polymer);
  applyall(record, molecule, selectedatom);
}

void sceneview::applyall(const scenerecord& record, molecule3D& molecule, int selectedatom) {
  // nbshown is taken before the ribbon hides atoms, so the status line does not count those as
  // hidden.
  nbshown = applylook(record, look, molecule, selectedatom);
  colourribbon(record, look, cartoon);
  if (drawsribbon()) hideunderribbon(cartoon, molecule);
}

void sceneview::restorefirst(const scenerecord& record, molecule3D& molecule, int selectedatom) {
  // The shape is read before the atoms are destroyed and put back after the rebuild, so a switch
  // to cubes survives.
  const int shapetype = molecule.nbatoms > 0 ? molecule.atoms[0].shapetype : SHAPE_SPHERE;
  molecule.destroyatoms();
  molecule.destroymolecule();
  resetcamera();
  // This follows resetcamera so that the fitted distance is the one that stands. It is the fit
  // made by show, not a new one, even if other atoms are shown by now.
  buildframed(record, first, molecule);
  for (int i = 0; i < molecule.nbatoms; i++) molecule.atoms[i].shapetype = shapetype;
  restyle(record, molecule, selectedatom);
}
