// The first scene drawn without a display, for pictures of molecules from files.
#ifndef MOLSPIN_OPEN_SNAPSHOT_H
#define MOLSPIN_OPEN_SNAPSHOT_H

#include <string>

#include "open/scenerecord.h"

// Draws the record as the window's first frame shows it, at the viewer's colour depth 16, and
// saves it as PNG (a .png name) or BMP; false when the picture cannot be written. style is
// --style's name, empty for the scene's own.
bool savesnapshot(const scenerecord& record, const std::string& path,
                  const std::string& style = "");

#endif
