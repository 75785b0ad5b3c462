// The frame every scene is projected into and drawn in: the window's size in pixels, and the
// projection's centre and focal factor (screen x = centre + FOCALFACTOR * x / z). The viewer
// keeps the base frame; molspin-open may set another size, whose picture is the base one scaled.
#ifndef MOLSPIN_GEOMETRY_FRAME_H
#define MOLSPIN_GEOMETRY_FRAME_H

const int BASEFRAMEWIDTH = 800;
const int BASEFRAMEHEIGHT = 600;
const float BASEFOCALFACTOR = 200.0f;

extern int FRAMEWIDTH;
extern int FRAMEHEIGHT;
extern float FOCALFACTOR;
extern float SCREENCENTREX;
extern float SCREENCENTREY;

// A length in this frame's pixels as the base frame would draw it: the frame's looks and levels
// of detail are chosen by it, so a larger frame draws the base frame's picture, scaled.
inline float basepixels(float pixels) { return pixels * (BASEFOCALFACTOR / FOCALFACTOR); }

// A frame of width x height pixels, centred, its focal factor scaled by the smaller of the two
// ratios to the base frame's, so the base frame's picture fits as it did; 800 x 600 gives the
// base frame's values exactly.
void setframesize(int width, int height);

#endif
