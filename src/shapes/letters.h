// Block letters of the title scene, by letter code (1 A ... 13 M; seven have a glyph).
#ifndef MOLSPIN_SHAPES_LETTERS_H
#define MOLSPIN_SHAPES_LETTERS_H

#include "geometry/shape3D.h"

// On an empty shape only; a code without a glyph marks the shape a letter and leaves it empty.
void setasletter(shape3D& shape, int letter);
void setasletter(shape3D& shape, int letter, int newscale);

#endif
