// The last stages: a target's samples faded by the depth cue and put into the graphics library's
// bitmap, dithered at 16 bits, averaged samples x samples a pixel (anti-aliased) at 24 or 32.
#ifndef MOLSPIN_LIT_LITPICTURE_H
#define MOLSPIN_LIT_LITPICTURE_H

#include "lit/litdepthcue.h"
#include "lit/littarget.h"

struct BITMAP;

// The target's pixels (its samples / its samples a pixel across and down) onto the bitmap's rows
// from firstrow on, clipped to the bitmap, each sample faded by the cue; only the box drawn since
// the target's last clear is written, the rest of the bitmap left as it is (the caller clears it
// first). A 16-bit memory bitmap from a target of one sample a pixel is dithered.
void copytarget(const littarget& target, const depthcue& cue, BITMAP* bmp, int firstrow);

#endif
