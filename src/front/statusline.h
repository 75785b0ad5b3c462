// The line along the bottom of molspin-open's window: the scene, the highlighted atom and what
// it makes with the atoms highlighted before it: a distance, an angle or a dihedral.
#ifndef MOLSPIN_FRONT_STATUSLINE_H
#define MOLSPIN_FRONT_STATUSLINE_H

#include <string>
#include <vector>

#include "front/scenerecord.h"
#include "geometry/frame.h"
#include "render/statusband.h"

// What fits across the base frame; a larger frame's line holds statuscharacters(FRAMEWIDTH).
const int STATUSCHARACTERS = statuscharacters(BASEFRAMEWIDTH);

// How the scene is shown, for the line: atoms shown (-1: all) and the style's and colour scheme's
// names (none named when style is null).
struct statusview {
  int nbshown = -1;
  const char* style = nullptr;
  const char* colours = nullptr;
};

// "TITLE | FORMULA | N atoms" ("S of N atoms shown" when some are hidden), then with atoms
// (1-based, in the order highlighted, the last the one highlighted now) "| atom SERIAL: SYMBOL
// name" for the last, its residue "RES NUMBER" and "chain ID" where the file gives them, and from
// the file's coordinates: with two atoms "| D.DD Å from atom SERIAL", with three
// "| angle S-S-S: A.A°" at the middle one, with four "| dihedral S-S-S-S: D.D°", signed; last
// "| STYLE, SCHEME" with a view. A line longer than width characters loses the end of its title
// first ("..."), then its own end.
std::string formatstatus(const scenerecord& record, const std::vector<int>& atoms,
                         const statusview& view = {}, int width = STATUSCHARACTERS);

#endif
