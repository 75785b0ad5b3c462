// Which atom is under a point of the frame, as the last frame drew the molecule.
#ifndef MOLSPIN_RENDER_ATOMPICK_H
#define MOLSPIN_RENDER_ATOMPICK_H

#include "molecule/molecule3D.h"

// The index of the front-most atom whose drawn outline holds the pixel (x, y), or -1 for none.
// Front-most is the least aligned centre depth, and of equal depths the higher index, as the
// renderer paints them last. An atom with a mesh of its own is tested against its faces' screen
// points; one of a shared-mesh scene against the mesh the last frame drew it with (its full or its
// coarse mesh) placed as the renderer placed it, or, when the last frame drew it as a disc,
// against that disc about its screen origin, or as a mark, within MARKPIXELS of it; one the last
// frame passed over as hidden, or that has no mesh at all, is never found. Reads the coordinates
// the last frame's stages left; a shared mesh's point arrays are scratch, overwritten as in
// drawing.
int findatomat(const molecule3D& molecule, int x, int y);

#endif
