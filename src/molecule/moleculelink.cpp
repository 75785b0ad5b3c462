// The bond record.
#include "molecule/moleculelink.h"

// Fills a bond's three fields as given, without checking the atom indices.
void moleculelink::setlink(int first, int second, int type) {
  atom1 = first;
  atom2 = second;
  linktype = type;
}

moleculelink::~moleculelink() { atom1 = atom2 = linktype = 0; }
