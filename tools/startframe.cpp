// The start-up picture as the viewer shows it before the first key: loaded into the back buffer
// at the frame's depth, saved as a BMP or PNG picture (for comparing another build's key card).
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "picturefile.h"
#include "platform/screenmode.h"
#include "platform/startpicture.h"

int main(int argc, char** argv) {
  if (argc != 3 || findpicturekind(argv[2]) == PICTUREUNKNOWN) {
    fprintf(stderr, "usage: startframe PICTURE.bmp OUTPUT.bmp|OUTPUT.png\n");
    return 2;
  }
  install_allegro(SYSTEM_NONE, &errno, atexit);
  set_color_depth(FRAMEDEPTH);
  set_color_conversion(COLORCONV_TOTAL);  // as the viewer loads it
  BITMAP* frame = loadbackbuffer(argv[1]);
  const bool saved = savepicture(argv[2], frame);
  if (!saved) fprintf(stderr, "startframe: cannot write %s\n", argv[2]);
  destroy_bitmap(frame);
  allegro_exit();
  return saved ? 0 : 1;
}
END_OF_MAIN()
