// The camera offsets, added to every aligned point after the rotations.
#ifndef MOLSPIN_GEOMETRY_CAMERA_H
#define MOLSPIN_GEOMETRY_CAMERA_H

extern int XFIXFACTOR;  // larger moves the picture right
extern int YFIXFACTOR;  // larger moves the picture up
extern int ZFIXFACTOR;  // larger moves the picture away

// All three to 0, before a scene sets its own distance.
void resetcamera();

#endif
