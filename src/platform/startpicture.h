// The start-up picture, loaded into the back buffer that every frame is drawn into.
#ifndef MOLSPIN_PLATFORM_STARTPICTURE_H
#define MOLSPIN_PLATFORM_STARTPICTURE_H

#include <string>

#include "geometry/frame.h"

struct BITMAP;

const char* const STARTPICTURE = "keyb.bmp";

// Always an 800 x 600 memory bitmap of the current colour depth: the picture at its top-left
// corner, or blank when the file is missing or unreadable.
BITMAP* loadbackbuffer(const char* filename);

// Where STARTPICTURE is: the working directory, else the executable's folder, else share/molspin
// beside the executable's bin folder, else the installed data folder; empty when none holds a file
// of that name (a damaged one counts as found).
std::string findstartpicture();

// The back buffer from the picture findstartpicture finds; blank, with one line on standard error
// saying where it was looked for, when there is none.
BITMAP* loadstartpicture();

#endif
