// Bonds as lit cylinders: round in their shading across their width, the same along it.
#ifndef MOLSPIN_LIT_LITCYLINDER_H
#define MOLSPIN_LIT_LITCYLINDER_H

#include <cstdint>

#include "lit/littarget.h"

// The cylinder of this radius (scene units) from a to b (camera space), in one colour, its ends
// open (the atoms at its ends close them); the part nearer than nearz is cut off.
void drawlitcylinder(littarget& target, const litpoint& a, const litpoint& b, float radius,
                     const litcolour& colour, std::uint32_t what, float nearz);

// Each half in its end's colour, as a bond between two atoms is drawn.
void drawlithalves(littarget& target, const litpoint& a, const litpoint& b, float radius,
                   const litcolour& coloura, const litcolour& colourb, std::uint32_t whata,
                   std::uint32_t whatb, float nearz);

// The bond between ends projected already when it is a sample wide or less at both and the near
// plane cuts neither, each half in its end's colour; false, drawing nothing, for any other.
bool drawlitthinbond(littarget& target, const litprojected& a, const litprojected& b, float radius,
                     const litcolour& coloura, const litcolour& colourb, std::uint32_t whata,
                     std::uint32_t whatb, float nearz);

// The same between ends projected already, for the bonds of atoms a frame has projected once;
// balla and ballb are the radii of the balls drawn about its ends (0 for none), whose fronts hide
// the parts of it inside them.
void drawlitbond(littarget& target, const litprojected& a, const litprojected& b, float radius,
                 float balla, float ballb, const litcolour& coloura, const litcolour& colourb,
                 std::uint32_t whata, std::uint32_t whatb, float nearz);

#endif
