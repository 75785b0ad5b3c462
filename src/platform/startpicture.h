// The start-up picture, loaded into the back buffer that every frame is drawn into.
#ifndef MOLSPIN_PLATFORM_STARTPICTURE_H
#define MOLSPIN_PLATFORM_STARTPICTURE_H

#include "geometry/frame.h"

struct BITMAP;

// Always an 800 x 600 memory bitmap of the current colour depth: the picture at its top-left
// corner, or blank when the file is missing or unreadable.
BITMAP* loadbackbuffer(const char* filename);

#endif
