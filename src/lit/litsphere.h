// Spheres drawn per sample: each sample's point on the ball gives its depth and its normal, so
// balls that meet cut each other on their true curve.
#ifndef MOLSPIN_LIT_LITSPHERE_H
#define MOLSPIN_LIT_LITSPHERE_H

#include <cstdint>

#include "lit/littarget.h"

// The ball of this radius (scene units) about the centre (camera space), in its colour, lit; what
// is kept per sample for picks. The part nearer than nearz is cut off; nothing when the eye is
// inside it.
void drawlitsphere(littarget& target, const litpoint& centre, float radius, const litcolour& colour,
                   std::uint32_t what, float nearz);

// The same for a centre projected already.
void drawlitball(littarget& target, const litprojected& centre, float radius,
                 const litcolour& colour, std::uint32_t what, float nearz);

// The same with a radius in samples, for marks of a fixed size on the screen.
void drawlitdot(littarget& target, const litpoint& centre, float samples, const litcolour& colour,
                std::uint32_t what, float nearz);

#endif
