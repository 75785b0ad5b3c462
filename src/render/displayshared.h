// A molecule whose atoms are drawn from shared meshes: near and large atoms exactly, middling ones
// with a ball of few faces, small ones as discs, hidden ones not at all.
#ifndef MOLSPIN_RENDER_DISPLAYSHARED_H
#define MOLSPIN_RENDER_DISPLAYSHARED_H

#include <vector>

#include "molecule/meshcache.h"
#include "molecule/molecule3D.h"

struct BITMAP;

// An atom drawn with its mesh, or with its coarse mesh, or as a disc of its outline colour, or
// passed over; or, in a style without balls, as a mark where no bond ends on it.
enum atomlook { LOOKHIDDEN, LOOKMESH, LOOKDISC, LOOKCOARSE, LOOKMARK };

// A mark's half size in pixels, and how near to its centre a click finds it.
const int MARKPIXELS = 3;

// Bounds of the looks, in pixels from the silhouette's centre to its rim: under LODPIXELS a disc,
// under EXACTPIXELS the coarse mesh, from there on the mesh exactly. The catalogue's close-ups,
// which must look as their own meshes do, have no atom under 6.6 pixels.
const float LODPIXELS = 4.0f;
const float EXACTPIXELS = 6.5f;

// How far the silhouette of the atom drawn from this mesh reaches from its centre on the screen:
// its ball seen head-on, stretched off the view axis as a perspective projection stretches it.
float silhouettepixels(const shape3D& atom, const cachedmesh& mesh);

// What the last frame drew for each atom, by index; for tests, the benchmark's counts and the
// highlight's marks.
const std::vector<unsigned char>& lastatomlooks();
// The same, every atom LOOKHIDDEN, for a drawing of its own (the cartoon) to fill in.
std::vector<unsigned char>& resetatomlooks(int nbatoms);

// The molecule must have sharedmeshes. Draws it in the style its cache names through
// displayatomsandbonds; the cartoon's ribbon is drawcartoon's, and without one the cartoon style
// draws ball-and-stick.
void displayshared(molecule3D& molecule, BITMAP* bmp);

// Atoms the cache hides are neither drawn nor end a drawn bond. In ball-and-stick: bonds as
// displayall draws them (those wholly under nearer
// atoms passed over), then atoms farthest first: one whose silhouette is under LODPIXELS becomes a
// disc of its base colour, one under EXACTPIXELS is drawn with its coarse mesh, the rest with
// their shared mesh exactly as a mesh of their own would be; with skiphidden, an atom wholly
// behind nearer ones is passed over. Other styles change the bonds (none, sticks drawn in one
// depth order with the atoms, or lines), the sizes at which balls become discs (their row of
// Styles) and, in wireframe, the atoms (a mark for an atom without a bond). Space-filling balls
// that are all discs are painted nearest first, each pixel once (with skiphidden); the bitmap
// must be black where the frame's atoms fall, as drawframe leaves it.
void displayatomsandbonds(molecule3D& molecule, BITMAP* bmp);

// One atom of such a molecule, by index, with the look its size on the screen gives it (disc,
// coarse mesh or mesh), none hidden: for drawings that order atoms among other things.
void displaysharedatom(molecule3D& molecule, int index, BITMAP* bmp);

#endif
