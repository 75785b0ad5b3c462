// Sine and cosine tables in steps of 1/256 turn, and the lookup every rotation uses.
#ifndef MOLSPIN_GEOMETRY_TRIGO_H
#define MOLSPIN_GEOMETRY_TRIGO_H

extern float SinTable[256];  // entry i = sin(i * pi / 128)
extern float CosTable[256];  // entry i = cos(i * pi / 128)

void init_trigo();  // fills both tables once, before any shape is transformed

// Table index of an angle: truncated toward zero, low 8 bits (so -1 gives 255).
inline int lookupindex(float angle) { return static_cast<int>(angle) & 255; }

#endif
