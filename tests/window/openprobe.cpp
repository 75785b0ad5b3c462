// What the window tests of molspin-open need to know without a screen: where the first frame of a
// file's first molecule draws each atom (or, in a cartoon, each residue's Cα), the status band a
// text makes, how far a spin turned, the first frame at any size, and a lesson's caption.
#include <allegro.h>
#include <loadpng.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/turnsteps.h"
#include "chemistry/moleculereader.h"
#include "front/captionlines.h"
#include "front/scenerecord.h"
#include "front/sceneview.h"
#include "front/statusline.h"
#include "geometry/camera.h"
#include "geometry/frame.h"
#include "geometry/trigo.h"
#include "render/captionband.h"
#include "render/drawstyles.h"
#include "render/statusband.h"

namespace {

// The file's first molecule built as molspin-open's first frame shows it: in its own look, or
// in style (a row of Styles) when it is not -1. False when the file gives none.
bool buildfirstscene(const char* path, int style, scenerecord& record, molecule3D& m,
                     sceneview& view) {
  moleculereader reader;
  chemicalmolecule molecule;
  if (!reader.open(path) || reader.readnext(molecule) != READ_MOLECULE) return false;
  record = convertmolecule(molecule, findbasename(path));
  resetcamera();
  view.choices.style = style;
  view.show(record, m);
  return true;
}

// "N X Y" for each atom (1-based) whose centre pixel finds it, as a click there would; with
// residues, for each residue of the first frame's cartoon whose Cα (or P) a click at its centre
// picks, "N X Y STATUS", STATUS the status line that names it.
int printplaces(const char* path, bool residues) {
  scenerecord record;
  molecule3D m(-1);
  sceneview view;  // the program's default look, or ball-and-stick for the atoms' places
  if (!buildfirstscene(path, residues ? -1 : STYLEBALLANDSTICK, record, m, view)) return 1;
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
      std::printf("%d %d %d %s\n", i + 1, x, y, formatstatus(record, {i + 1}, shown).c_str());
    else
      std::printf("%d %d %d\n", i + 1, x, y);
  }
  destroy_bitmap(frame);
  return 0;
}

// The number of table steps, 0 to most, that the spin turns the file's first molecule by for the
// picture in the shot (compared at 16 bits above the status band), or -1 for none.
int findturn(const char* path, const char* shotpath, int most) {
  scenerecord record;
  molecule3D m(-1);
  sceneview view;
  if (!buildfirstscene(path, -1, record, m, view)) return 1;
  BITMAP* shot = load_png(shotpath, nullptr);
  if (shot == nullptr) return 1;
  BITMAP* frame = create_bitmap(FRAMEWIDTH, FRAMEHEIGHT);
  int found = -1;
  for (int k = 0; k <= most && found < 0; k++) {
    view.draw(m, frame);
    bool same = shot->w == frame->w && shot->h == frame->h;
    for (int y = 0; same && y < frame->h - STATUSBANDHEIGHT; y++)
      for (int x = 0; same && x < frame->w; x++)
        same = getpixel(shot, x, y) == getpixel(frame, x, y);
    if (same) found = k;
    turnsteps(m, 0, 1);
  }
  std::printf("%d\n", found);
  destroy_bitmap(frame);
  destroy_bitmap(shot);
  return 0;
}

// A frame drawn by draw, saved as PNG; 0 when it was written.
int saveframe(const char* path, const std::function<void(BITMAP*)>& draw) {
  BITMAP* frame = create_bitmap(FRAMEWIDTH, FRAMEHEIGHT);
  draw(frame);
  const int rc = save_png(path, frame, nullptr) == 0 ? 0 : 1;
  destroy_bitmap(frame);
  return rc;
}

// The file's first molecule as the first frame draws it, without the status band.
int savepicture(const char* path, const char* out) {
  scenerecord record;
  molecule3D m(-1);
  sceneview view;
  if (!buildfirstscene(path, -1, record, m, view)) return 1;
  return saveframe(out, [&](BITMAP* frame) { view.draw(m, frame); });
}

// A black frame with a lesson's caption across its top.
int savecaption(const char* text, const char* path) {
  return saveframe(path, [&](BITMAP* frame) {
    clear_bitmap(frame);
    drawcaptionband(frame, wrapcaption(text, captioncharacters(FRAMEWIDTH)));
  });
}

// A black frame with the band along its bottom.
int saveband(const char* text, const char* path) {
  return saveframe(path, [&](BITMAP* frame) {
    clear_bitmap(frame);
    drawstatusband(frame, text);
  });
}

}  // namespace

int main(int argc, char** argv) {
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 2;
  set_color_depth(16);
  init_trigo();
  setlonglens();  // molspin-open's
  // PROBESIZE=WxH: a frame of that size, as molspin-open's --size sets it.
  int width = 0, height = 0;
  const char* size = std::getenv("PROBESIZE");
  if (size != nullptr && std::sscanf(size, "%dx%d", &width, &height) == 2)
    setframesize(width, height);
  if (argc == 4 && std::strcmp(argv[1], "picture") == 0) return savepicture(argv[2], argv[3]);
  if (argc == 3 && std::strcmp(argv[1], "places") == 0) return printplaces(argv[2], false);
  if (argc == 3 && std::strcmp(argv[1], "residues") == 0) return printplaces(argv[2], true);
  if (argc == 4 && std::strcmp(argv[1], "caption") == 0) return savecaption(argv[2], argv[3]);
  if (argc == 4 && std::strcmp(argv[1], "band") == 0) return saveband(argv[2], argv[3]);
  if (argc == 5 && std::strcmp(argv[1], "findturn") == 0)
    return findturn(argv[2], argv[3], std::atoi(argv[4]));
  std::fprintf(
      stderr,
      "usage: openprobe places FILE | openprobe residues FILE | openprobe band TEXT OUT.png |\n"
      "       openprobe findturn FILE SHOT.png MOSTSTEPS | openprobe picture FILE OUT.png |\n"
      "       openprobe caption TEXT OUT.png\n"
      "(PROBESIZE=WxH in the environment: a frame of that size)\n");
  return 2;
}
END_OF_MAIN()
