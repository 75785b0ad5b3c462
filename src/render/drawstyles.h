// The drawing styles of shared-mesh scenes: how each draws its atoms and its bonds.
#ifndef MOLSPIN_RENDER_DRAWSTYLES_H
#define MOLSPIN_RENDER_DRAWSTYLES_H

enum drawstyle {
  STYLEBALLANDSTICK,
  STYLESPACEFILL,
  STYLESTICKS,
  STYLEWIREFRAME,
  STYLECARTOON,
  NBSTYLES
};

// How big a style's atoms are: the element table's sizes, van der Waals radii, the sticks'
// width, or no ball at all (a mark where an atom has no bond).
enum atomsizing { ATOMSCATALOGUE, ATOMSVANDERWAALS, ATOMSSTICK, ATOMSNONE };

// Bonds as bundles of grey lines, not at all, as flat sticks or as single lines; sticks and lines
// are drawn half in each end's colour.
enum bonddrawing { BONDSBUNDLES, BONDSNONE, BONDSSTICKS, BONDSLINES };

// Balls whose silhouette's radius is under discpixels are drawn as discs, then up to exactpixels
// with the coarse mesh, then with the mesh exactly. Space-filling balls, most of them partly
// behind others, are discs (of more corners when large) up to where few fit on the screen.
struct stylerow {
  const char* name;
  atomsizing atoms;
  bonddrawing bonds;
  float discpixels;
  float exactpixels;
};

extern const stylerow Styles[NBSTYLES];

// The style of this name, or -1.
int findstyle(const char* name);

// A stick's radius in scene units (0.2 Å), and the balls that round its joints are that wide.
const float STICKRADIUS = 54.0f;

// A sphere mesh of scale s reaches about this part of s from its centre.
const float SPHERERADIUSPART = 0.9f;

#endif
