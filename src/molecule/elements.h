// The elements of the built-in scenes: colour code, sphere scale, cube size and colour, a row each.
#ifndef MOLSPIN_MOLECULE_ELEMENTS_H
#define MOLSPIN_MOLECULE_ELEMENTS_H

struct rgbcolor {
  int r, g, b;
};

// The catalogue builds its spheres at spherescale, Tab swaps them for cubes of cubesize and
// back, and the renderer draws a shape of colorcode in color.
struct elementrow {
  const char* symbol;
  int colorcode;  // the atomic number; 500 for the lone-pair marker
  int spherescale;
  int cubesize;
  rgbcolor color;
};

// Row indices, as the catalogue's atom tables name them.
enum { ELEMENT_H, ELEMENT_C, ELEMENT_N, ELEMENT_O, ELEMENT_S, ELEMENT_LP, NBELEMENTROWS };

extern const elementrow Elements[NBELEMENTROWS];

// The row of exactly this colour code among the table's and the added rows, or null.
const elementrow* findelementrow(int colorcode);

// Adds a row for a colour code the table lacks, for a program that shows other elements (the
// viewer adds none); the symbol is copied. Rows stay until the program ends.
const elementrow& addelementrow(const elementrow& row);

#endif
