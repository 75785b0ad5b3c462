// The line along the bottom of molspin-open's window: the scene, the highlighted atom and what
// it makes with the atoms highlighted before it: a distance, an angle or a dihedral.
#ifndef MOLSPIN_OPEN_STATUSLINE_H
#define MOLSPIN_OPEN_STATUSLINE_H

#include <string>
#include <vector>

#include "open/scenerecord.h"

// Characters of the library's 8-pixel font that fit across the frame, a character's margin kept.
const int STATUSCHARACTERS = 98;

// "TITLE | FORMULA | N atoms", then with atoms (1-based, in the order highlighted, the last the
// one highlighted now) "| atom SERIAL: SYMBOL name" for the last, its residue "RES NUMBER" and
// "chain ID" where the file gives them, and from the file's coordinates: with two atoms
// "| D.DD Å from atom SERIAL", with three "| angle S-S-S: A.A°" at the middle one, with four
// "| dihedral S-S-S-S: D.D°", signed. A line longer than STATUSCHARACTERS loses the end of its
// title first ("..."), then its own end.
std::string formatstatus(const scenerecord& record, const std::vector<int>& atoms);

#endif
