// The last stage: a target's samples into the graphics library's bitmap, dithered at 16 bits,
// averaged samples x samples a pixel (anti-aliased) at 24 or 32.
#ifndef MOLSPIN_LIT_LITPICTURE_H
#define MOLSPIN_LIT_LITPICTURE_H

#include "lit/littarget.h"

struct BITMAP;

// The target's pixels (its samples / samples across and down) onto the bitmap's rows from
// firstrow on, clipped to the bitmap; only the box drawn since the target's last clear is
// written, the rest of the bitmap left as it is (the caller clears it first). At 16 bits samples
// must be 1 and each pixel is dithered.
void copytarget(const littarget& target, int samples, BITMAP* bmp, int firstrow);

#endif
