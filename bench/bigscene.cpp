// Large scenes: the time to build a protein-like scene of shared meshes and draw its first frame,
// then the median frame and the process's peak memory; optionally the last frame as a picture.
#include <allegro.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/loopstate.h"
#include "app/shapetoggle.h"
#include "benchclock.h"
#include "geometry/camera.h"
#include "geometry/frame.h"
#include "geometry/trigo.h"
#include "molecule/meshcache.h"
#include "molecule/molecule3D.h"
#include "molecule/sharedscene.h"
#include "proteinchain.h"
#include "render/displayshared.h"
#include "render/drawframe.h"
#include "shapes/pseudosphere.h"

namespace {

const int COLORDEPTH = 16;
const int NBFRAMES = 25;
// Only the wording of the report depends on this; the exit status does not. The two verdict texts
// spell out 200 MB, so they change together with it.
const double MEMORYBUDGETMB = 200;
// Given to molecule3D in place of a catalogue entry, because the atoms and bonds come from the
// generated scene.
const int NOENTRY = -1;

using benchclock::now;
using benchclock::peakmegabytes;

// The same atoms with a mesh each, as the catalogue builds them: for pictures to compare.
void buildpermesh(molecule3D& m, const proteinchain::scene& s) {
  // The counts go in first: both loops below run to m.nbatoms and m.nblinks and use the same index
  // into s.
  m.init(static_cast<int>(s.atoms.size()), static_cast<int>(s.bonds.size()));
  for (int i = 0; i < m.nbatoms; i++) {
    setaspseudosphere(m.atoms[i], s.atoms[i].spherescale);
    m.atoms[i].worldorigin.setcoords(s.atoms[i].x, s.atoms[i].y, s.atoms[i].z);
    m.atoms[i].colorcode = s.atoms[i].colorcode;
  }
  // Bonds name their atoms by index, so the atoms above must keep the order they have in s.atoms.
  for (int i = 0; i < m.nblinks; i++)
    m.links[i].setlink(s.bonds[i].atom1, s.bonds[i].atom2, s.bonds[i].linktype);
}

}  // namespace

// usage: bigscene NBATOMS [PICTURE.bmp]
//        [permesh|cubes|turned|drawhidden|ball|distance=PART|size=WxH]...
int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr,
            "usage: bigscene NBATOMS [PICTURE.bmp] "
            "[permesh|cubes|turned|drawhidden|ball|distance=PART|size=WxH]...\n");
    return 2;
  }
  // SYSTEM_NONE opens no display, so the run needs no screen and draws into memory bitmaps only.
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 2;
  init_trigo();
  // Must come before create_bitmap, which gives a bitmap the colour depth current at that moment.
  set_color_depth(COLORDEPTH);
  const int nbatoms = std::atoi(argv[1]);
  const char* picture = nullptr;
  bool permesh = false, cubes = false, turned = false, drawhidden = false, ball = false;
  float distance = 1;
  int width = 0, height = 0;
  // An argument that matches no option is taken as the picture's file name, and the last such
  // argument wins.
  for (int a = 2; a < argc; a++) {
    if (std::strcmp(argv[a], "permesh") == 0)
      permesh = true;
    else if (std::strcmp(argv[a], "cubes") == 0)
      cubes = true;
    else if (std::strcmp(argv[a], "turned") == 0)
      turned = true;
    else if (std::strcmp(argv[a], "drawhidden") == 0)
      drawhidden = true;
    else if (std::strcmp(argv[a], "ball") == 0)
      ball = true;
    else if (std::strncmp(argv[a], "distance=", 9) == 0)
      distance = std::atof(argv[a] + 9);
    else if (std::sscanf(argv[a], "size=%dx%d", &width, &height) == 2)
      setframesize(width, height);  // as molspin-open's --size: the same picture, scaled
    else
      picture = argv[a];
  }

  // Created after the options are read, since size= sets the frame's measures. The target stands
  // in for the screen.
  BITMAP* buffer = create_bitmap(FRAMEWIDTH, FRAMEHEIGHT);
  BITMAP* target = create_bitmap(FRAMEWIDTH, FRAMEHEIGHT);
  const double generation = now();
  // Held by pointer so that it can be freed before the repeated frames, while its generation stays
  // outside the build time.
  const proteinchain::scene* made = new proteinchain::scene(
      ball ? proteinchain::makeball(nbatoms) : proteinchain::makeprotein(nbatoms));
  // From here to the end of the first copy everything counts as the first frame: the build, the
  // optional toggling and turning, the drawing and the blit.
  const double start = now();
  molecule3D molecule(NOENTRY);
  {
    const proteinchain::scene& s = *made;
    // The reset precedes the fitted distance, so that whatever it does to the camera, the value
    // set next stands.
    resetcamera();
    // The option scales the fitted distance and the cast drops the fraction: a fit of 1001 with
    // distance=0.5 gives 500.
    ZFIXFACTOR = static_cast<int>(s.zfixfactor * distance);
    if (permesh)
      buildpermesh(molecule, s);
    else
      buildsharedscene(molecule, s.atoms, s.bonds);
  }
  // Set before the first frame, so that all timed frames are drawn alike. The test covers a
  // molecule that has no shared meshes.
  if (drawhidden && molecule.sharedmeshes != nullptr) molecule.sharedmeshes->skiphidden = false;
  if (cubes) toggleshapes(molecule);
  if (turned) molecule.rotateall(0.7f, 1.3f, 0.2f);
  drawframe(molecule, buffer);
  blit(buffer, target, 0, 0, 0, 0, FRAMEWIDTH, FRAMEHEIGHT);
  const double firstframe = now() - start;
  delete made;  // what a reader keeps of the file is its own business

  std::vector<double> times;
  // Nothing moves between these frames, so the times are repeated measures of one view.
  for (int f = 0; f < NBFRAMES; f++) {
    const double t0 = now();
    drawframe(molecule, buffer);
    blit(buffer, target, 0, 0, 0, 0, FRAMEWIDTH, FRAMEHEIGHT);
    times.push_back(now() - t0);
  }
  // Sorted to take the middle one: with 25 frames, index 12 has twelve times on either side, and a
  // single slow frame barely shifts it.
  std::sort(times.begin(), times.end());
  // Each look is used directly as an index, so the look values must stay within 0 to 3.
  int counts[4] = {0, 0, 0, 0};
  if (!permesh)
    for (unsigned char look : lastatomlooks()) counts[look]++;
  // Read before the picture is saved, so that saving cannot raise it. Being a high-water mark, it
  // still includes the generated scene although that has been freed.
  const double peak = peakmegabytes();
  printf(
      "%d atoms, %d bonds%s, %dx%d: generated in %.0f ms, then scene built and first frame drawn "
      "in %.0f "
      "ms; median frame %.2f ms; peak memory %.1f MB (%s)",
      molecule.nbatoms, molecule.nblinks, permesh ? ", a mesh each" : "", FRAMEWIDTH, FRAMEHEIGHT,
      1000 * (start - generation), 1000 * firstframe, 1000 * times[times.size() / 2], peak,
      peak <= MEMORYBUDGETMB ? "within 200 MB" : "OVER 200 MB");
  if (!permesh)
    printf("; atoms drawn as meshes %d, coarse meshes %d, discs %d, hidden %d", counts[LOOKMESH],
           counts[LOOKCOARSE], counts[LOOKDISC], counts[LOOKHIDDEN]);
  printf("\n");
  if (picture != nullptr) save_bitmap(picture, buffer, nullptr);
  molecule.destroyatoms();
  molecule.destroymolecule();
  destroy_bitmap(target);
  destroy_bitmap(buffer);
  return 0;
}
