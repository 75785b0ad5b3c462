// The line along the bottom of molspin-open's window: the scene, the highlighted atom and its
// distance from the one highlighted before it.
#ifndef MOLSPIN_OPEN_STATUSLINE_H
#define MOLSPIN_OPEN_STATUSLINE_H

#include <string>

#include "open/scenerecord.h"

// Characters of the library's 8-pixel font that fit across the frame, a character's margin kept.
const int STATUSCHARACTERS = 98;

// The highlighted atom and the one highlighted just before it, as frames show them: a highlight
// moved from one atom to another keeps the first as the earlier one; a highlight taken off, or a
// new scene, forgets both.
class highlighttrack {
 public:
  int scene = -1;
  int current = 0;   // 1-based atom, 0 for none
  int previous = 0;  // 1-based atom highlighted before current, 0 for none

  void follow(int shownscene, int selectedatom);
};

// How the scene is shown, for the line: atoms shown (-1: all) and the style's and colour scheme's
// names (none named when style is null).
struct statusview {
  int nbshown = -1;
  const char* style = nullptr;
  const char* colours = nullptr;
};

// "TITLE | FORMULA | N atoms" ("S of N atoms shown" when some are hidden), "| STYLE, SCHEME" with
// a view, then with an atom (1-based) "| atom SERIAL: SYMBOL name", its
// residue "RES NUMBER" and "chain ID" where the file gives them, and with an earlier one
// "| D.DD Å from atom SERIAL", the distance between the file's coordinates. A line longer than
// STATUSCHARACTERS loses the end of its title first ("..."), then its own end.
std::string formatstatus(const scenerecord& record, int atom, int previous,
                         const statusview& view = {});

#endif
