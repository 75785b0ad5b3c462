// The colour schemes of file scenes: an atom's colour by element, chain or secondary structure.
#ifndef MOLSPIN_MOLECULE_COLOURSCHEMES_H
#define MOLSPIN_MOLECULE_COLOURSCHEMES_H

#include "molecule/elements.h"

// COLOURSMOLSPIN colours atoms by the element table's own codes, so a catalogue molecule looks the
// same in both programs; the others give each atom a scheme code.
enum colourscheme {
  COLOURSELEMENT,
  COLOURSCHAIN,
  COLOURSSTRUCTURE,
  COLOURSMOLSPIN,
  NBCOLOURSCHEMES
};

extern const char* const Colourschemenames[NBCOLOURSCHEMES];

// The scheme of this name, or -1.
int findcolourscheme(const char* name);

// Scheme codes lie from SCHEMECODEBASE on, clear of the element table's codes and, with the
// highlight's 1000 added, clear of their own: a highlighted atom shows the renderer's red.
const int SCHEMECODEBASE = 2000;
const int NBCHAINCOLOURS = 12;  // then the colours come round again

extern const rgbcolor Chaincolours[NBCHAINCOLOURS];
extern const rgbcolor Structurecolours[3];  // helix, strand, other

int elementcolourcode(int atomicnumber);   // the CPK colour; an unknown element's for 0
int chaincolourcode(int chainordinal);     // the chain's by its order in the file, from 0
int structurecolourcode(char structure);   // 'H' helix, 'E' strand, anything else loop
int structurecolourindex(char structure);  // its row of Structurecolours

// The colour of a scheme code, or null for any other code.
const rgbcolor* findschemecolour(int colorcode);

#endif
