// A library without a display: memory bitmaps, makecol and the renderer work all the same.
#include "open/snapshot.h"

#include <allegro.h>
#include <loadpng.h>

#include <cerrno>

#include "geometry/camera.h"
#include "geometry/frame.h"
#include "geometry/trigo.h"
#include "lit/litscene.h"

namespace {

// Draws one record off screen: the library starts without a display, the view builds the scene and
// draws it into a memory bitmap, and the path's last four characters, compared without case,
// choose PNG over BMP. A shorter path gets BMP.
bool endswithpng(const std::string& path) {
  if (path.size() < 4) return false;
  std::string extension = path.substr(path.size() - 4);
  for (char& c : extension) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  return extension == ".png";
}

}  // namespace

bool savesnapshot(const scenerecord& record, sceneview& view, const std::string& path) {
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return false;
  set_color_depth(16);
  init_trigo();
  bool saved = false;
  {
    molecule3D molecule(-1);
    resetcamera();
    view.show(record, molecule);
    // A lit picture anti-aliased at 24 bits; the molspin scheme's as the window shows it.
    BITMAP* buffer = view.drawslit(molecule)
                         ? create_bitmap_ex(LITPICTUREDEPTH, FRAMEWIDTH, FRAMEHEIGHT)
                         : create_bitmap(FRAMEWIDTH, FRAMEHEIGHT);
    view.draw(molecule, buffer);
    saved = (endswithpng(path) ? save_png(path.c_str(), buffer, nullptr)
                               : save_bmp(path.c_str(), buffer, nullptr)) == 0;
    destroy_bitmap(buffer);
  }
  allegro_exit();
  return saved;
}
