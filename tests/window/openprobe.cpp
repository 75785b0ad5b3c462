// What the window tests of molspin-open need to know without a screen: where the first frame of a
// file's first molecule draws each atom, the status band a text makes, how far a spin turned,
// the first frame at any size, and a lesson's caption.
#include <allegro.h>
#include <loadpng.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/turnsteps.h"
#include "chemistry/moleculereader.h"
#include "geometry/camera.h"
#include "geometry/frame.h"
#include "geometry/trigo.h"
#include "open/captionlines.h"
#include "open/scenerecord.h"
#include "render/atompick.h"
#include "render/captionband.h"
#include "render/drawframe.h"
#include "render/statusband.h"

namespace {

// "N X Y" for each atom (1-based) whose centre pixel finds it, as a click there would.
int printplaces(const char* path) {
  moleculereader reader;
  chemicalmolecule molecule;
  if (!reader.open(path) || reader.readnext(molecule) != READ_MOLECULE) return 1;
  const scenerecord record = convertmolecule(molecule, findbasename(path));
  molecule3D m(-1);
  resetcamera();
  buildscene(record, m);
  BITMAP* frame = create_bitmap(FRAMEWIDTH, FRAMEHEIGHT);
  drawframe(m, frame);
  for (int i = 0; i < m.nbatoms; i++) {
    const int x = static_cast<int>(m.atoms[i].screenorigin.x);
    const int y = static_cast<int>(m.atoms[i].screenorigin.y);
    if (findatomat(m, x, y) == i) std::printf("%d %d %d\n", i + 1, x, y);
  }
  destroy_bitmap(frame);
  return 0;
}

// The number of table steps, 0 to most, that the spin turns the file's first molecule by for the
// picture in the shot (compared at 16 bits above the status band), or -1 for none.
int findturn(const char* path, const char* shotpath, int most) {
  moleculereader reader;
  chemicalmolecule molecule;
  if (!reader.open(path) || reader.readnext(molecule) != READ_MOLECULE) return 1;
  BITMAP* shot = load_png(shotpath, nullptr);
  if (shot == nullptr) return 1;
  molecule3D m(-1);
  resetcamera();
  buildscene(convertmolecule(molecule, findbasename(path)), m);
  BITMAP* frame = create_bitmap(FRAMEWIDTH, FRAMEHEIGHT);
  int found = -1;
  for (int k = 0; k <= most && found < 0; k++) {
    drawframe(m, frame);
    bool same = shot->w == frame->w && shot->h == frame->h;
    for (int y = 0; same && y < frame->h - STATUSBANDHEIGHT; y++)
      for (int x = 0; same && x < frame->w; x++)
        same = getpixel(shot, x, y) == getpixel(frame, x, y);
    if (same) found = k;
    turnsteps(m, 1, 1);
  }
  std::printf("%d\n", found);
  destroy_bitmap(frame);
  destroy_bitmap(shot);
  return 0;
}

// The file's first molecule as the first frame draws it, without the status band.
int savepicture(const char* path, const char* out) {
  moleculereader reader;
  chemicalmolecule molecule;
  if (!reader.open(path) || reader.readnext(molecule) != READ_MOLECULE) return 1;
  molecule3D m(-1);
  resetcamera();
  buildscene(convertmolecule(molecule, findbasename(path)), m);
  BITMAP* frame = create_bitmap(FRAMEWIDTH, FRAMEHEIGHT);
  drawframe(m, frame);
  const int rc = save_png(out, frame, nullptr) == 0 ? 0 : 1;
  destroy_bitmap(frame);
  return rc;
}

// A black frame with a lesson's caption across its top.
int savecaption(const char* text, const char* path) {
  BITMAP* frame = create_bitmap(FRAMEWIDTH, FRAMEHEIGHT);
  clear_bitmap(frame);
  drawcaptionband(frame, wrapcaption(text, captioncharacters(FRAMEWIDTH)));
  const int rc = save_png(path, frame, nullptr) == 0 ? 0 : 1;
  destroy_bitmap(frame);
  return rc;
}

// A black frame with the band along its bottom.
int saveband(const char* text, const char* path) {
  BITMAP* frame = create_bitmap(FRAMEWIDTH, FRAMEHEIGHT);
  clear_bitmap(frame);
  drawstatusband(frame, text);
  const int rc = save_png(path, frame, nullptr) == 0 ? 0 : 1;
  destroy_bitmap(frame);
  return rc;
}

}  // namespace

int main(int argc, char** argv) {
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 2;
  set_color_depth(16);
  init_trigo();
  // PROBESIZE=WxH: a frame of that size, as molspin-open's --size sets it.
  int width = 0, height = 0;
  const char* size = std::getenv("PROBESIZE");
  if (size != nullptr && std::sscanf(size, "%dx%d", &width, &height) == 2)
    setframesize(width, height);
  if (argc == 4 && std::strcmp(argv[1], "picture") == 0) return savepicture(argv[2], argv[3]);
  if (argc == 3 && std::strcmp(argv[1], "places") == 0) return printplaces(argv[2]);
  if (argc == 4 && std::strcmp(argv[1], "caption") == 0) return savecaption(argv[2], argv[3]);
  if (argc == 4 && std::strcmp(argv[1], "band") == 0) return saveband(argv[2], argv[3]);
  if (argc == 5 && std::strcmp(argv[1], "findturn") == 0)
    return findturn(argv[2], argv[3], std::atoi(argv[4]));
  std::fprintf(
      stderr,
      "usage: openprobe places FILE | openprobe band TEXT OUT.png |\n"
      "       openprobe findturn FILE SHOT.png MOSTSTEPS | openprobe picture FILE OUT.png |\n"
      "       openprobe caption TEXT OUT.png\n"
      "(PROBESIZE=WxH in the environment: a frame of that size)\n");
  return 2;
}
END_OF_MAIN()
