// A smooth curve through a chain's trace (its Cα or P atoms), sampled with a frame at each point.
#ifndef MOLSPIN_SHAPES_BACKBONESPLINE_H
#define MOLSPIN_SHAPES_BACKBONESPLINE_H

#include <vector>

#include "shapes/meshbuilder.h"

// One residue of the trace: where the curve must pass, and a direction across it that says how
// the ribbon lies there (Cα to O, in the peptide plane), of any length, zero when there is none.
struct tracepoint {
  meshpoint at;
  meshpoint guide;
};

// A point of the curve with its frame: the unit tangent, and the unit side across it along which
// a ribbon is wide. place is the residue index plus the fraction of the way to the next one.
struct splinesample {
  meshpoint at;
  meshpoint tangent;
  meshpoint side;
  float place;
};

// A Catmull-Rom curve through every trace point, perresidue samples a span: sample k * perresidue
// is trace point k exactly, the last sample the last point. Guides are turned to agree with the
// previous one (peptide planes alternate), blended between residues and made square to the
// tangent; where they fail the side is carried over from the previous sample.
std::vector<splinesample> samplebackbone(const std::vector<tracepoint>& trace, int perresidue);

#endif
