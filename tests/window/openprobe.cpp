// What the window tests of molspin-open's mouse need to know without a screen: where the first
// frame of a file's first molecule draws each atom, and the status band a text makes.
#include <allegro.h>
#include <loadpng.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "chemistry/moleculereader.h"
#include "geometry/camera.h"
#include "geometry/frame.h"
#include "geometry/trigo.h"
#include "open/scenerecord.h"
#include "open/sceneview.h"
#include "render/atompick.h"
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
  sceneview view;  // the program's default look
  view.show(record, m);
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
  if (argc == 3 && std::strcmp(argv[1], "places") == 0) return printplaces(argv[2]);
  if (argc == 4 && std::strcmp(argv[1], "band") == 0) return saveband(argv[2], argv[3]);
  std::fprintf(stderr, "usage: openprobe places FILE | openprobe band TEXT OUT.png\n");
  return 2;
}
END_OF_MAIN()
