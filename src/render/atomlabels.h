// Labels beside the atoms: a readable sample of them, at most one to a cell of the screen, only
// for atoms the picture shows in front.
#ifndef MOLSPIN_RENDER_ATOMLABELS_H
#define MOLSPIN_RENDER_ATOMLABELS_H

#include <string>
#include <vector>

#include "molecule/molecule3D.h"

struct BITMAP;

// The screen is cut into cells of this size; each holds the label of its nearest atom only.
const int LABELCELLWIDTH = 12;
const int LABELCELLHEIGHT = 8;

// White letters on a black shadow, readable on the black background and on any atom.
const int LABELGREY = 255;

// Whether any of the texts is not empty: an atom would get a label.
bool haslabels(const std::vector<std::string>& texts);

// The atoms (0-based) whose labels are drawn: of those with a text, placed on the bitmap's
// w x h pixels in front of the eye, not passed over as hidden by the last frame and whose centre
// no nearer atom covers, the nearest of each cell (its centre's cell), nearest first.
std::vector<int> chooselabelledatoms(const molecule3D& molecule,
                                     const std::vector<std::string>& texts, int w, int h);

// Draws the chosen labels centred above each atom's centre, then the highlighted atom's text
// (0-based, -1 for none) whatever the cells and its cover.
void drawatomlabels(BITMAP* bmp, const molecule3D& molecule, const std::vector<std::string>& texts,
                    int highlighted, const std::string& highlightedtext);

#endif
