// molspin-open's styles and colour schemes on protein-like scenes: the median lit frame of each
// style beside the clear-and-copy floor, how soon a new style or scheme shows, and peak memory.
#include <allegro.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "benchclock.h"
#include "front/sceneview.h"
#include "geometry/camera.h"
#include "geometry/frame.h"
#include "geometry/trigo.h"
#include "molecule/colourschemes.h"
#include "proteinchain.h"
#include "render/drawframe.h"
#include "render/drawstyles.h"

namespace {

const int COLORDEPTH = 16;
const int NBFRAMES = 25;
const int ATOMSPERCHAIN = 2500;  // chains, for the chain scheme to have several
// Lit frames (the element scheme): 5,000 atoms, any style; 100,000 atoms, spacefill.
const double FRAMEBUDGETMS[2] = {8, 40};
const double CHANGEBUDGETMS = 100;
const double MEMORYBUDGETMB = 200;

using benchclock::now;
using benchclock::peakmegabytes;

// The protein-like chain as a file's record: elements, positions, bonds and a chain name every
// ATOMSPERCHAIN atoms.
scenerecord makerecord(int nbatoms) {
  const proteinchain::scene s = proteinchain::makeprotein(nbatoms);
  scenerecord record;
  record.name = "protein";
  for (const sharedatom& a : s.atoms) {
    record.atoms.push_back(
        {a.colorcode, static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(a.z)});
    const int chain = static_cast<int>(record.facts.size()) / ATOMSPERCHAIN;
    if (chain >= static_cast<int>(record.labels.size()))
      record.labels.push_back(std::string(1, static_cast<char>('A' + chain % 26)));
    record.facts.push_back(
        {0, 0, 0, static_cast<int>(record.facts.size()) + 1, 0, -1, chain, -1, 'L'});
  }
  for (const sharedbond& b : s.bonds) record.bonds.push_back({b.atom1, b.atom2, b.linktype});
  return record;
}

struct bitmaps {
  BITMAP* buffer = create_bitmap(FRAMEWIDTH, FRAMEHEIGHT);
  BITMAP* target = create_bitmap(FRAMEWIDTH, FRAMEHEIGHT);
  ~bitmaps() {
    destroy_bitmap(buffer);
    destroy_bitmap(target);
  }
};

// A whole frame as the window draws it: through the view, so that the cartoon draws its ribbon.
double frame(const sceneview& view, molecule3D& molecule, bitmaps& b) {
  const double t0 = now();
  view.draw(molecule, b.buffer);
  blit(b.buffer, b.target, 0, 0, 0, 0, FRAMEWIDTH, FRAMEHEIGHT);
  return 1000 * (now() - t0);
}

double floorframe(bitmaps& b) {
  const double t0 = now();
  clear_bitmap(b.buffer);
  blit(b.buffer, b.target, 0, 0, 0, 0, FRAMEWIDTH, FRAMEHEIGHT);
  return 1000 * (now() - t0);
}

double median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// Median frame and floor of the molecule as it stands, turned a step before each frame as a drag
// turns it.
void measureframes(const sceneview& view, molecule3D& molecule, bitmaps& b, double& framems,
                   double& floorms) {
  std::vector<double> frames, floors;
  for (int f = 0; f < NBFRAMES; f++) {
    molecule.rotateall(0.05f, 0.08f, 0);
    frames.push_back(frame(view, molecule, b));
    floors.push_back(floorframe(b));
  }
  framems = median(frames);
  floorms = median(floors);
}

const char* verdict(bool met) { return met ? "met" : "MISSED"; }

// Each step of r (or c) once round: the next row chosen, the look applied, a frame drawn.
std::vector<double> timechanges(const scenerecord& record, sceneview& view, molecule3D& molecule,
                                bitmaps& b, int viewchoices::*choice, int scenelook::*shown,
                                int nbrows) {
  std::vector<double> times;
  for (int k = 0; k < nbrows; k++) {
    const double t0 = now();
    view.choices.*choice = (view.look.*shown + 1) % nbrows;
    view.restyle(record, molecule, 0);
    frame(view, molecule, b);
    times.push_back(1000 * (now() - t0));
  }
  return times;
}

// With hydrogens as the program shows them by default (hidden over HYDROGENSHOWNATOMS atoms) or
// every one shown.
void benchsize(int nbatoms, int hydrogens, bitmaps& b) {
  const scenerecord record = makerecord(nbatoms);
  molecule3D molecule(-1);
  sceneview view;
  view.choices.hydrogens = hydrogens;
  printf("%d atoms, %d bonds, hydrogens %s:\n", nbatoms, static_cast<int>(record.bonds.size()),
         hydrogens < 0 ? "as by default" : "shown");
  for (int style = 0; style < NBSTYLES; style++) {
    view.choices.style = style;
    resetcamera();
    molecule.destroyatoms();
    molecule.destroymolecule();
    view.show(record, molecule);
    double framems, floorms;
    measureframes(view, molecule, b, framems, floorms);
    const bool budgeted = nbatoms <= 5000 || style == STYLESPACEFILL;
    const double budget = FRAMEBUDGETMS[nbatoms <= 5000 ? 0 : 1];
    printf(
        "  %-15s median frame %6.2f ms, floor %5.2f ms, %5.1f x floor%s%s\n", Styles[style].name,
        framems, floorms, framems / floorms,
        budgeted ? (framems <= budget ? " (met)" : " (MISSED)") : "",
        budgeted ? (std::string(", budget ") + std::to_string(int(budget)) + " ms").c_str() : "");
  }
  // A key's change: the look applied in place, then the frame that shows it.
  const std::vector<double> stylechanges =
      timechanges(record, view, molecule, b, &viewchoices::style, &scenelook::style, NBSTYLES);
  const std::vector<double> colourchanges = timechanges(
      record, view, molecule, b, &viewchoices::colours, &scenelook::colours, NBCOLOURSCHEMES);
  const double slowest = std::max(*std::max_element(stylechanges.begin(), stylechanges.end()),
                                  *std::max_element(colourchanges.begin(), colourchanges.end()));
  printf(
      "  a style change shows after %.1f ms (median), a colour change after %.1f ms; slowest "
      "%.1f ms (budget %.0f ms: %s)\n",
      median(stylechanges), median(colourchanges), slowest, CHANGEBUDGETMS,
      verdict(slowest <= CHANGEBUDGETMS));
  molecule.destroyatoms();
  molecule.destroymolecule();
}

}  // namespace

// usage: stylebench [NBATOMS...] (default 5000 100000)
int main(int argc, char** argv) {
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 2;
  init_trigo();
  setlonglens();  // molspin-open's, before any scene is fitted
  set_color_depth(COLORDEPTH);
  std::vector<int> sizes;
  for (int a = 1; a < argc; a++) sizes.push_back(std::atoi(argv[a]));
  if (sizes.empty()) sizes = {5000, 100000};
  {
    bitmaps b;
    for (int n : sizes)
      for (int hydrogens : {-1, 1}) benchsize(n, hydrogens, b);
  }
  const double peak = peakmegabytes();
  printf("peak memory %.1f MB after every style (budget %.0f MB: %s)\n", peak, MEMORYBUDGETMB,
         verdict(peak <= MEMORYBUDGETMB));
  return 0;
}
