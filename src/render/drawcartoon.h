// A scene in cartoon style: the ribbon's faces, and the atoms and bonds outside the polymers,
// drawn farthest first in one depth order.
#ifndef MOLSPIN_RENDER_DRAWCARTOON_H
#define MOLSPIN_RENDER_DRAWCARTOON_H

#include "molecule/molecule3D.h"
#include "render/cartoonmodel.h"

struct BITMAP;

// After the molecule's coordinate stages: the ribbon moves and turns with the anchor atom. Its
// level of detail follows how many pixels an ångström spans at the trace's mean depth. Faces
// turned away or reaching nearer than the near limit are passed over; the rest are filled in
// their residue's colour, darker the more they slant from the eye; a residue whose trace atom's
// colour code is no longer the one it was built with (it is highlighted) in that code's colour. The
// molecule must have sharedmeshes; of the model's shown atoms and bonds only those the cache shows
// are drawn. The frame's atom looks (lastatomlooks) say what the highlight's marks ring: a trace
// atom as a mark, an atom drawn as a ball by its mesh.
void drawcartoon(const cartoonmodel& model, molecule3D& molecule, BITMAP* frame);

// Clears the frame, runs the molecule's coordinate stages and draws the cartoon.
void drawcartoonframe(const cartoonmodel& model, molecule3D& molecule, BITMAP* frame);

// As the last drawcartoon drew it: the front-most face or shown atom under the pixel gives the
// face's residue's trace atom or the atom, by index; -1 for neither.
int findcartoonat(const cartoonmodel& model, const molecule3D& molecule, int x, int y);

// The level a frame of the molecule as its stages last left it draws: the first, finest first,
// whose pixels to the ångström at the trace's mean depth (times detail: under 1, coarser levels
// from nearer) the scene reaches (the model must have a ribbon).
int choosecartoonlevel(const cartoonmodel& model, const molecule3D& molecule, float detail = 1);

// The first residue whose trace atom shows another colour code than it was built with (it is
// highlighted), or -1.
int findhighlightedresidue(const cartoonmodel& model, const molecule3D& molecule);

// The level the last drawcartoon drew (for tests and the benchmark): an index into the model's
// levels, -1 for none.
int lastcartoonlevel();

#endif
