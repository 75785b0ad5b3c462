// The frame every scene is projected into and drawn in: the window's size in pixels, and the
// projection's centre and focal factor (screen x = centre + FOCALFACTOR * x / z).
#ifndef MOLSPIN_GEOMETRY_FRAME_H
#define MOLSPIN_GEOMETRY_FRAME_H

const int FRAMEWIDTH = 800;
const int FRAMEHEIGHT = 600;

const float FOCALFACTOR = 200.0f;
const float SCREENCENTREX = FRAMEWIDTH / 2.0f;
const float SCREENCENTREY = FRAMEHEIGHT / 2.0f;

#endif
