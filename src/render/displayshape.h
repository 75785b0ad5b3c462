// One shape as back-face-culled, flat-filled faces with outlines.
#ifndef MOLSPIN_RENDER_DISPLAYSHAPE_H
#define MOLSPIN_RENDER_DISPLAYSHAPE_H

#include "geometry/shape3D.h"

struct BITMAP;

// A face with a point nearer than this (aligned z) is passed over.
const float NEARLIMITZ = 11.0f;

// Draws the faces in list order from the shape's aligned and screen points; a face with a
// point nearer than the near limit, or turned away from the eye, is passed over.
void displayshape(const shape3D& shape, BITMAP* bmp);

#endif
