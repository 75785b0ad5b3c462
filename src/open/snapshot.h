// The first scene drawn without a display, for pictures of molecules from files.
#ifndef MOLSPIN_OPEN_SNAPSHOT_H
#define MOLSPIN_OPEN_SNAPSHOT_H

#include <string>

#include "front/scenerecord.h"
#include "front/sceneview.h"

// Draws the record as the window's first frame shows it through the view, lit and anti-aliased
// at 24 bits (the molspin scheme at the viewer's colour depth 16), and saves it as PNG (a .png
// name) or BMP; false when the picture cannot be written.
bool savesnapshot(const scenerecord& record, sceneview& view, const std::string& path);

#endif
