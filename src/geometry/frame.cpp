// The frame's size and projection, the base frame's and the viewer's lens until a program sets
// others.
#include "geometry/frame.h"

#include <algorithm>

// Size and lens changes both end in setframesize, which rederives the focal factor and centre from
// the stored lens; lensforframe computes the same values without storing them.
int FRAMEWIDTH = BASEFRAMEWIDTH;
int FRAMEHEIGHT = BASEFRAMEHEIGHT;
float LENSFOCALFACTOR = BASEFOCALFACTOR;
int LENSFIELDWIDTH = BASEFRAMEWIDTH;
float FOCALFACTOR = BASEFOCALFACTOR;
float SCREENCENTREX = BASEFRAMEWIDTH / 2.0f;
float SCREENCENTREY = BASEFRAMEHEIGHT / 2.0f;

framelens lensforframe(int width, int height) {
  // The smaller ratio wins so neither direction overflows: with field width 800, a 1600 x 900
  // frame gives min(2, 1.5) = 1.5, turning focal factor 200 into 300.
  const float scale = std::min(static_cast<float>(width) / LENSFIELDWIDTH,
                               static_cast<float>(height) / BASEFRAMEHEIGHT);
  return {LENSFOCALFACTOR * scale, width / 2.0f, height / 2.0f};
}

void setframesize(int width, int height) {
  FRAMEWIDTH = width;
  FRAMEHEIGHT = height;
  const framelens lens = lensforframe(width, height);
  FOCALFACTOR = lens.focalfactor;
  SCREENCENTREX = lens.centrex;
  SCREENCENTREY = lens.centrey;
}

void setlens(float basefocalfactor, int fieldwidth) {
  LENSFOCALFACTOR = basefocalfactor;
  LENSFIELDWIDTH = fieldwidth;
  // Must follow both stores, since lensforframe reads them.
  setframesize(FRAMEWIDTH, FRAMEHEIGHT);
}

void setlonglens() { setlens(LONGFOCALFACTOR, LONGFIELDWIDTH); }
