// A molecule whose atoms are drawn from shared meshes: near and large atoms exactly, small ones as
// discs, hidden ones not at all.
#ifndef MOLSPIN_RENDER_DISPLAYSHARED_H
#define MOLSPIN_RENDER_DISPLAYSHARED_H

#include <vector>

#include "molecule/molecule3D.h"

struct BITMAP;

// An atom drawn with its mesh, or as a disc of its outline colour, or passed over.
enum atomlook { LOOKHIDDEN, LOOKMESH, LOOKDISC };

// What the last frame drew for each atom, by index; for tests and the benchmark's counts.
const std::vector<unsigned char>& lastatomlooks();

// The molecule must have sharedmeshes. Bonds as displayall draws them (those wholly under nearer
// atoms passed over), then atoms farthest first: one whose silhouette on the screen is under
// LODPIXELS across from centre to rim becomes a disc of its base colour, the rest are drawn with
// their shared mesh exactly as a mesh of their own would be; with skiphidden, an atom wholly
// behind nearer ones is passed over.
void displayshared(molecule3D& molecule, BITMAP* bmp);

#endif
