// Four samples of a row at a time where the processor has SSE2 (every x86-64): the light and the
// stores of the lit primitives' rows, each step the same float operation as a sample's own
// (litlight.h, littarget.h) in its order, so that four samples come out as each would alone.
#ifndef MOLSPIN_LIT_LITLANES_H
#define MOLSPIN_LIT_LITLANES_H

#if defined(__SSE2__)
#include <emmintrin.h>

#include <cstddef>
#include <cstdint>

#include "lit/litlight.h"
#include "lit/littarget.h"

inline __m128 lanes(float v) { return _mm_set1_ps(v); }

inline __m128 selectlanes(__m128 mask, __m128 yes, __m128 no) {
  return _mm_or_ps(_mm_and_ps(mask, yes), _mm_andnot_ps(mask, no));
}

// A colour's channels, a lane a sample.
struct colourlanes {
  __m128 r, g, b;
};

// channelbyte of each lane: held to -1..300 first (a NaN to -1), which rounds as channelbyte
// rounds what lies beyond.
inline __m128i channelbytes(__m128 v) {
  const __m128 held = _mm_min_ps(_mm_max_ps(v, lanes(-1.0f)), lanes(300.0f));
  const __m128i rounded = _mm_cvttps_epi32(_mm_add_ps(held, lanes(0.5f)));
  const __m128i top = _mm_set1_epi32(255);
  const __m128i over = _mm_cmpgt_epi32(rounded, top);
  return _mm_or_si128(_mm_and_si128(over, top), _mm_andnot_si128(over, rounded));
}

// highlightwhite of each lane, the table read a lane at a time. A lane facing away from the
// highlight reads its first step, held at 0, and takes no white.
inline __m128 highlightwhites(__m128 halfcosine) {
  const __m128 lit = _mm_cmpgt_ps(halfcosine, _mm_setzero_ps());
  if (_mm_movemask_ps(lit) == 0) return _mm_setzero_ps();
  const __m128 held = _mm_max_ps(_mm_min_ps(halfcosine, lanes(1.0f)), _mm_setzero_ps());
  alignas(16) int steps[4];
  _mm_store_si128(reinterpret_cast<__m128i*>(steps),
                  _mm_cvttps_epi32(_mm_mul_ps(held, lanes(static_cast<float>(NBHIGHLIGHTSTEPS)))));
  const __m128 whites = _mm_setr_ps(Highlights[steps[0]], Highlights[steps[1]],
                                    Highlights[steps[2]], Highlights[steps[3]]);
  return _mm_and_ps(lit, whites);
}

// packcolour(shadesurface(base, lightcosine, halfcosine)) of each lane.
inline __m128i shadelanes(const colourlanes& base, __m128 lightcosine, __m128 halfcosine) {
  const __m128 light =
      _mm_add_ps(lanes(AMBIENTPART),
                 _mm_mul_ps(lanes(DIFFUSEPART), _mm_max_ps(lightcosine, _mm_setzero_ps())));
  const __m128 white = highlightwhites(halfcosine);
  auto channel = [&](__m128 v) { return channelbytes(_mm_add_ps(_mm_mul_ps(v, light), white)); };
  return _mm_or_si128(
      _mm_or_si128(_mm_slli_epi32(channel(base.r), 16), _mm_slli_epi32(channel(base.g), 8)),
      channel(base.b));
}

// Stores yes where mask is set over the four values at p, the others left.
template <class T>
void storewhere(T* p, __m128 mask, __m128i yes) {
  __m128i* at = reinterpret_cast<__m128i*>(p);
  const __m128i m = _mm_castps_si128(mask);
  _mm_storeu_si128(at,
                   _mm_or_si128(_mm_and_si128(m, yes), _mm_andnot_si128(m, _mm_loadu_si128(at))));
}

// littarget::putpackedat for the samples i .. i + 3 where drawn is set.
inline void putlanes(littarget& t, std::size_t i, __m128 drawn, __m128 depth, __m128i packed,
                     __m128i what) {
  storewhere(&t.depth[i], drawn, _mm_castps_si128(depth));
  storewhere(&t.colour[i], drawn, packed);
  if (t.keepsitems) storewhere(&t.item[i], drawn, what);
}

#endif
#endif
