// The frame every scene is projected into and drawn in: the window's size in pixels, and the
// projection's centre and focal factor (screen x = centre + FOCALFACTOR * x / z). The viewer
// keeps the base frame and its lens; molspin-open sets a longer lens, and may set another size,
// whose picture is the base one scaled.
#ifndef MOLSPIN_GEOMETRY_FRAME_H
#define MOLSPIN_GEOMETRY_FRAME_H

const int BASEFRAMEWIDTH = 800;
const int BASEFRAMEHEIGHT = 600;
const float BASEFOCALFACTOR = 200.0f;   // the viewer's lens: 112 degrees across the height
const float LONGFOCALFACTOR = 1000.0f;  // molspin-open's: 33 degrees, as molecule viewers show

extern int FRAMEWIDTH;
extern int FRAMEHEIGHT;
extern float LENSFOCALFACTOR;  // the focal factor the lens in use has on the base frame
extern float FOCALFACTOR;      // and on this frame
extern float SCREENCENTREX;
extern float SCREENCENTREY;

// A length in this frame's pixels as the base frame, through the same lens, would draw it: the
// frame's looks and levels of detail are chosen by it, so a larger frame draws the base frame's
// picture, scaled.
inline float basepixels(float pixels) { return pixels * (LENSFOCALFACTOR / FOCALFACTOR); }

// A frame of width x height pixels, centred, its focal factor the lens's scaled by the smaller of
// the two ratios to the base frame's, so the base frame's picture fits as it did; 800 x 600 gives
// the base frame's values exactly.
void setframesize(int width, int height);

// The lens of this focal factor on the base frame, for this frame and every one set after.
void setlens(float basefocalfactor);

#endif
