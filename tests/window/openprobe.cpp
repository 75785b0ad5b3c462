// What the window tests of molspin-open's mouse need to know without a screen: where the first
// frame of a file's first molecule draws each atom (or, in a cartoon, each residue's Cα), and
// the status band a text makes.
#include <allegro.h>
#include <loadpng.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "chemistry/moleculereader.h"
#include "geometry/camera.h"
#include "geometry/frame.h"
#include "geometry/trigo.h"
#include "open/scenerecord.h"
#include "open/sceneview.h"
#include "open/statusline.h"
#include "render/drawstyles.h"
#include "render/statusband.h"

namespace {

// "N X Y" for each atom (1-based) whose centre pixel finds it, as a click there would; with
// residues, for each residue of the first frame's cartoon whose Cα (or P) a click at its centre
// picks, "N X Y STATUS", STATUS the status line that names it.
int printplaces(const char* path, bool residues) {
  moleculereader reader;
  chemicalmolecule molecule;
  if (!reader.open(path) || reader.readnext(molecule) != READ_MOLECULE) return 1;
  const scenerecord record = convertmolecule(molecule, findbasename(path));
  molecule3D m(-1);
  resetcamera();
  sceneview view;  // the program's default look, or ball-and-stick for the atoms' places
  if (!residues) view.choices.style = STYLEBALLANDSTICK;
  view.show(record, m);
  BITMAP* frame = create_bitmap(FRAMEWIDTH, FRAMEHEIGHT);
  view.draw(m, frame);
  std::vector<int> atoms;
  if (residues) atoms = view.cartoon.traceatoms;
  for (int i = 0; !residues && i < m.nbatoms; i++) atoms.push_back(i);
  for (int i : atoms) {
    const int x = static_cast<int>(m.atoms[i].screenorigin.x);
    const int y = static_cast<int>(m.atoms[i].screenorigin.y);
    if (view.findatom(m, x, y) != i) continue;
    const statusview shown = {view.nbshown, Styles[view.look.style].name,
                              Colourschemenames[view.look.colours]};
    if (residues)
      std::printf("%d %d %d %s\n", i + 1, x, y, formatstatus(record, i + 1, 0, shown).c_str());
    else
      std::printf("%d %d %d\n", i + 1, x, y);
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
  if (argc == 3 && std::strcmp(argv[1], "places") == 0) return printplaces(argv[2], false);
  if (argc == 3 && std::strcmp(argv[1], "residues") == 0) return printplaces(argv[2], true);
  if (argc == 4 && std::strcmp(argv[1], "band") == 0) return saveband(argv[2], argv[3]);
  std::fprintf(stderr,
               "usage: openprobe places FILE | openprobe residues FILE | openprobe band TEXT "
               "OUT.png\n");
  return 2;
}
END_OF_MAIN()
