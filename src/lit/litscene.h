// A frame of a file's molecule with light and one depth buffer: its atoms, bonds and ribbon as the
// style shows them, the depth cue, then the picture into the graphics library's bitmap.
#ifndef MOLSPIN_LIT_LITSCENE_H
#define MOLSPIN_LIT_LITSCENE_H

#include "lit/litdepthcue.h"
#include "lit/littarget.h"
#include "molecule/molecule3D.h"
#include "render/cartoonmodel.h"

struct BITMAP;

// What the user chose of the light's stages.
struct litsettings {
  bool depthcue = true;
};

// The colour depth of the pictures saved, and the samples across and down each of their pixels.
const int LITPICTUREDEPTH = 24;
const int PICTURESAMPLES = 2;

// At most this many samples a band of a large picture holds, so that a print three times the
// window's size takes tens of megabytes, not hundreds.
const int BANDSAMPLES = 1 << 22;

// Draws the molecule, after its coordinate stages, into the target (cleared first) in the style
// its cache names: spheres for atoms in ball-and-stick, spacefill and sticks (and for the
// cartoon's other atoms), cylinders for bonds (each half its atom's colour, double and triple as
// thinner ones side by side), wireframe's wide lines, and with a cartoon (ribbon non-null) the
// lit ribbon. Returns the depth cue over the depths drawn when the settings ask for one, else one
// that fades nothing, for copytarget. The frame's atom looks are set for the highlight's marks and
// the labels: LOOKDISC for a ball, LOOKMARK for a line's atom and a residue's trace atom.
depthcue drawlitscene(molecule3D& molecule, const cartoonmodel* ribbon, const litsettings& settings,
                      littarget& target);

// The whole frame into the bitmap, the molecule's coordinate stages run first: at 16 bits one
// sample a pixel through the window's target (resized to the bitmap, kept for picks) and
// dithered; at 24 or 32 PICTURESAMPLES x PICTURESAMPLES samples a pixel averaged, in bands of
// targets of their own.
void drawlitframe(molecule3D& molecule, const cartoonmodel* ribbon, const litsettings& settings,
                  littarget& window, BITMAP* bmp);

// The atom under the window target's pixel (x, y) as the last frame drew it, -1 for none.
int findlitatom(const littarget& window, int x, int y);

#endif
