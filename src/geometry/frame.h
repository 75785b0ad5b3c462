// The frame every scene is projected into and drawn in: the window's size in pixels.
#ifndef MOLSPIN_GEOMETRY_FRAME_H
#define MOLSPIN_GEOMETRY_FRAME_H

const int FRAMEWIDTH = 800;
const int FRAMEHEIGHT = 600;

#endif
