// Headless snapshot: a sequence of key codes run through the viewer's own command and frame
// code, starting from catalogue entry 0, the last frame saved as a BMP or PNG picture.
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/commands.h"
#include "app/loopstate.h"
#include "geometry/trigo.h"
#include "molecule/molecule3D.h"
#include "picturefile.h"
#include "platform/screencopy.h"
#include "platform/startpicture.h"
#include "render/drawframe.h"

namespace {

int usage() {
  fprintf(stderr,
          "usage: snapshot OUTPUT.bmp|OUTPUT.png KEYCODE...\n"
          "Each KEYCODE (decimal, 0x hex or 0 octal) runs one command and one frame;\n"
          "q, Q and Esc are skipped, as the viewer quits on them.\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const char* output = argv[1];
  if (findpicturekind(output) == PICTUREUNKNOWN) return usage();

  int nbkeys = argc - 2;
  int* keycodes = new int[nbkeys > 0 ? nbkeys : 1];
  for (int i = 0; i < nbkeys; i++) {
    char* end = nullptr;
    errno = 0;
    const long value = strtol(argv[i + 2], &end, 0);
    if (end == argv[i + 2] || *end != '\0' || errno != 0) {
      fprintf(stderr, "snapshot: not a key code: %s\n", argv[i + 2]);
      delete[] keycodes;
      return usage();
    }
    keycodes[i] = static_cast<int>(value);
  }

  // The viewer starts at depth 16; the same depth gives the same packed colours and shading.
  install_allegro(SYSTEM_NONE, &errno, atexit);
  set_color_depth(16);
  init_trigo();
  int result = 0;
  {
    molecule3D molecule(0);
    loopstate state(molecule);
    BITMAP* buffer = create_bitmap(FRAMEWIDTH, FRAMEHEIGHT);
    int nbframes = 0;
    for (int i = 0; i < nbkeys; i++) {
      if (isquitkey(keycodes[i])) continue;
      executecommand(state, keycodes[i]);
      drawframe(molecule, buffer);
      nbframes++;
    }
    if (nbframes == 0) drawframe(molecule, buffer);  // as after a first key without a command
    if (!savepicture(output, buffer)) {
      fprintf(stderr, "snapshot: cannot write %s\n", output);
      result = 1;
    }
    destroy_bitmap(buffer);
    molecule.destroyatoms();
    molecule.destroymolecule();
  }
  delete[] keycodes;
  allegro_exit();
  return result;
}
END_OF_MAIN()
