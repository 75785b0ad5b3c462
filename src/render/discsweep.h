// Discs painted nearest first, each pixel at most once: exact hiding without overdraw, for
// scenes of balls that are all discs.
#ifndef MOLSPIN_RENDER_DISCSWEEP_H
#define MOLSPIN_RENDER_DISCSWEEP_H

#include "render/coveragemask.h"

struct BITMAP;

// The colours of a disc: its inside, and its rim and inner ring (at ringpart of its radius; 0
// for none), as a mesh's faces and the lines over them.
struct disctones {
  int fill, outline;
  float ringpart;
};

// Paints the pixels whose centres lie within radius of (cx, cy) that the mask does not cover,
// and covers them; true when it painted any.
bool paintuncovereddisc(BITMAP* bmp, coveragemask& mask, float cx, float cy, float radius,
                        const disctones& tones);

#endif
