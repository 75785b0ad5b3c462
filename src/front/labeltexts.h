// What the labels beside the atoms say, in each of the modes l cycles through.
#ifndef MOLSPIN_FRONT_LABELTEXTS_H
#define MOLSPIN_FRONT_LABELTEXTS_H

#include <string>
#include <vector>

#include "front/scenerecord.h"

const int LABELKEY = 'l';

enum labelmode { LABELNONE, LABELELEMENTS, LABELNAMES, LABELRESIDUES };

// The mode after this one: none, element symbols, atom names, and for a record with residues
// residue names and numbers, then none again.
labelmode nextlabelmode(labelmode mode, const scenerecord& record);

// One text an atom, by index, "" for an atom without a label: the element's symbol ("C"); the
// atom's name ("CA" where the file names atoms, else symbol and number, "C12"); or at the Cα of
// each residue its name and number ("ALA 12").
std::vector<std::string> formatlabels(const scenerecord& record, labelmode mode);

// The highlighted atom's label: its element's symbol in that mode, else its name.
std::string formathighlightlabel(const scenerecord& record, int index, labelmode mode);

#endif
