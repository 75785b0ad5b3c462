// The cartoon's ribbon lit: each point's normal the mean of its tube faces' normals, so the
// ribbon is shaded smoothly across its width and the loops' tubes are round.
#ifndef MOLSPIN_LIT_LITRIBBON_H
#define MOLSPIN_LIT_LITRIBBON_H

#include "lit/littarget.h"
#include "molecule/molecule3D.h"
#include "render/cartoonmodel.h"

// The lit ribbon takes each coarser level from twice as near as the painted one: its normals are
// smooth across faces, so fewer faces show no facets, and a face costs more to set up than its
// few samples cost to shade.
const float LITRIBBONDETAIL = 0.5f;

// The depths the ribbon reaches, for the depth cue; empty (nearz > farz) when it draws nothing.
struct litdepths {
  float nearz, farz;
  void take(float low, float high) {
    if (low < nearz) nearz = low;
    if (high > farz) farz = high;
  }
};

// After the molecule's coordinate stages: the ribbon's faces turned toward the eye at the level
// choosecartoonlevel gives with LITRIBBONDETAIL, each in its residue's colour (the highlighted
// one's in its code's), what a sample keeps being the residue's trace atom. The model must have a
// ribbon.
void drawlitribbon(const cartoonmodel& model, const molecule3D& molecule, littarget& target,
                   litdepths& depths);

#endif
