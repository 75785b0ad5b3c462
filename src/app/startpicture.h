// The start-up picture, loaded into the back buffer that every frame is drawn into.
#ifndef MOLSPIN_APP_STARTPICTURE_H
#define MOLSPIN_APP_STARTPICTURE_H

struct BITMAP;

const int FRAMEWIDTH = 800;
const int FRAMEHEIGHT = 600;

// Always an 800 x 600 memory bitmap of the current colour depth: the picture at its top-left
// corner, or blank when the file is missing or unreadable.
BITMAP* loadbackbuffer(const char* filename);

#endif
