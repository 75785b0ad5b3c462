// A small convex polygon filled a row at a time: cheaper than the library's general polygon for
// the many few-pixel faces of a cartoon.
#ifndef MOLSPIN_RENDER_CONVEXFILL_H
#define MOLSPIN_RENDER_CONVEXFILL_H

struct BITMAP;

// Fills the pixels whose centres lie inside the polygon of n corners (x, y pairs in whole pixels,
// either winding); rows outside the bitmap are passed over and the library clips each row. A
// polygon that is not convex is filled between its outermost crossings of each row.
void fillconvex(BITMAP* bmp, const int* corners, int n, int color);

#endif
