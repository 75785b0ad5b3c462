// The frame every scene is projected into and drawn in: the window's size in pixels, and the
// projection's centre and focal factor (screen x = centre + FOCALFACTOR * x / z). The viewer
// keeps the base frame and its lens; molspin-open sets a longer lens, and may set another size,
// whose picture is the base one scaled.
#ifndef MOLSPIN_GEOMETRY_FRAME_H
#define MOLSPIN_GEOMETRY_FRAME_H

const int BASEFRAMEWIDTH = 800;
const int BASEFRAMEHEIGHT = 600;
const float BASEFOCALFACTOR = 200.0f;        // the viewer's lens: 112 degrees across the height
const float LONGFOCALFACTOR = 1000.0f;       // molspin-open's: 33 degrees, as molecule viewers show
const int LONGFIELDWIDTH = BASEFRAMEHEIGHT;  // its pictures fit a square: the shorter side counts

extern int FRAMEWIDTH;
extern int FRAMEHEIGHT;
extern float LENSFOCALFACTOR;  // the focal factor the lens in use has on the base frame
extern int LENSFIELDWIDTH;     // the width of the base frame its pictures are made to fit
extern float FOCALFACTOR;      // and on this frame
extern float SCREENCENTREX;
extern float SCREENCENTREY;

// A length in this frame's pixels as the base frame, through the same lens, would draw it: the
// frame's looks and levels of detail are chosen by it, so a larger frame draws the base frame's
// picture, scaled.
inline float basepixels(float pixels) { return pixels * (LENSFOCALFACTOR / FOCALFACTOR); }

// The projection of a frame of width x height pixels through the lens in use: its focal factor
// and centre, as setframesize sets them; for pictures drawn into targets of their own size.
struct framelens {
  float focalfactor;
  float centrex, centrey;
};
framelens lensforframe(int width, int height);

// A frame of width x height pixels, centred, its focal factor the lens's scaled by the smaller of
// the ratios of width to the lens's field width and of height to the base frame's, so the
// pictures made for the base frame fit as they did; 800 x 600 gives the base frame's values
// exactly.
void setframesize(int width, int height);

// The lens of this focal factor on the base frame, for this frame and every one set after, whose
// pictures fit this much of the base frame's width about its centre.
void setlens(float basefocalfactor, int fieldwidth);

// molspin-open's lens, LONGFOCALFACTOR fitting LONGFIELDWIDTH: set before any scene is fitted.
void setlonglens();

#endif
