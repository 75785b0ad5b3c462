// The blocky figure of the chemistry teacher in the title scene.
#ifndef MOLSPIN_SHAPES_PROFCHIMIE_H
#define MOLSPIN_SHAPES_PROFCHIMIE_H

#include "geometry/shape3D.h"

// On an empty shape only; the overload with an int then stores it in scale.
void setasprofchimie(shape3D& shape);
void setasprofchimie(shape3D& shape, int newscale);

#endif
