// The frame's size and projection, the base frame's until a program sets another.
#include "geometry/frame.h"

#include <algorithm>

int FRAMEWIDTH = BASEFRAMEWIDTH;
int FRAMEHEIGHT = BASEFRAMEHEIGHT;
float FOCALFACTOR = BASEFOCALFACTOR;
float SCREENCENTREX = BASEFRAMEWIDTH / 2.0f;
float SCREENCENTREY = BASEFRAMEHEIGHT / 2.0f;

void setframesize(int width, int height) {
  FRAMEWIDTH = width;
  FRAMEHEIGHT = height;
  const float scale = std::min(static_cast<float>(width) / BASEFRAMEWIDTH,
                               static_cast<float>(height) / BASEFRAMEHEIGHT);
  FOCALFACTOR = BASEFOCALFACTOR * scale;
  SCREENCENTREX = width / 2.0f;
  SCREENCENTREY = height / 2.0f;
}
