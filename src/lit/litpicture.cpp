// The window's frame goes through its bitmap's rows directly; the print's pixels, few and once,
// through the library's putpixel.
#include "lit/litpicture.h"

#include <allegro.h>

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "lit/litdither.h"

namespace {

// The 16-bit pixel's channels by dither threshold and channel value, each at its place in the
// pixel: the copy of a sample is then three look-ups and two ors. Made anew when the library's
// 16-bit layout has changed (a mode set), which the copy checks each frame.
struct pixeltables {
  int rshift = -1, gshift = -1, bshift = -1;
  std::uint16_t red[16][256], green[16][256], blue[16][256];
};

const pixeltables& pixeltablesfor16() {
  static pixeltables p;
  if (p.rshift == _rgb_r_shift_16 && p.gshift == _rgb_g_shift_16 && p.bshift == _rgb_b_shift_16)
    return p;
  p.rshift = _rgb_r_shift_16;
  p.gshift = _rgb_g_shift_16;
  p.bshift = _rgb_b_shift_16;
  for (int t = 0; t < 16; t++)
    for (int v = 0; v < 256; v++) {
      p.red[t][v] = static_cast<std::uint16_t>(Fivebits[t][v] << p.rshift);
      p.green[t][v] = static_cast<std::uint16_t>(Sixbits[t][v] << p.gshift);
      p.blue[t][v] = static_cast<std::uint16_t>(Fivebits[t][v] << p.bshift);
    }
  return p;
}

// One row's drawn samples among x0..x1 faded and dithered into the bitmap's row, each channel
// faded in whole numbers and dithered by the tables. The fade is taken by value and the rows as
// pointers that alias nothing, so that the loop keeps them all in registers.
template <bool cued>
void copyrow(const float* __restrict depth, const std::uint32_t* __restrict colour,
             std::uint16_t* __restrict row, const int* thresholds, int x0, int x1,
             const pixeltables& p, const depthcue cue) {
  for (int x = x0; x <= x1; x++) {
    const float z = depth[x];
    if (!(z < NOSURFACE)) continue;
    const std::uint32_t c = colour[x];
    const std::uint32_t k = cued ? cue.wholefactorat(z) : 65536;
    const int threshold = thresholds[x & 3];
    row[x] = static_cast<std::uint16_t>(p.red[threshold][fadechannel((c >> 16) & 0xFF, k)] |
                                        p.green[threshold][fadechannel((c >> 8) & 0xFF, k)] |
                                        p.blue[threshold][fadechannel(c & 0xFF, k)]);
  }
}

#if defined(__SSE2__)
// Four samples at a time where the processor has SSE2 (every x86-64): the same whole numbers as
// copyrow's, step by step, with one test of four depths where copyrow guesses at each sample's
// edge. Each product below is a whole number under 2^24, so its float is exact.
struct fourlanes {
  __m128 inf, nearz, slope, floor, one, scale, half, rounding, unscale;
  __m128i ff, offset, shiftr, shiftg, shiftb;
};

fourlanes makefourlanes(const depthcue& cue) {
  return {_mm_set1_ps(NOSURFACE),
          _mm_set1_ps(cue.nearz),
          _mm_set1_ps(cue.slope),
          _mm_set1_ps(DEPTHCUEFLOOR),
          _mm_set1_ps(1.0f),
          _mm_set1_ps(65536.0f),
          _mm_set1_ps(0.5f),
          _mm_set1_ps(32768.0f),
          _mm_set1_ps(1.0f / 65536.0f),
          _mm_set1_epi32(0xFF),
          _mm_set1_epi32(32768),
          _mm_cvtsi32_si128(_rgb_r_shift_16),
          _mm_cvtsi32_si128(_rgb_g_shift_16),
          _mm_cvtsi32_si128(_rgb_b_shift_16)};
}

// Channels (0 to 255) faded by factors in 65536ths, as fadechannel.
inline __m128i fadelanes(__m128i v, __m128 factors, const fourlanes& l) {
  const __m128 faded = _mm_add_ps(_mm_mul_ps(_mm_cvtepi32_ps(v), factors), l.rounding);
  return _mm_cvttps_epi32(_mm_mul_ps(faded, l.unscale));
}

// Channels (0 to 255) at the bits of top (31 or 63) dithered by thresholds, as the dither's tables:
// the sixteenths v * top * 16 / 255 rounded down (the float quotient lies well inside the whole
// number's step), plus one where they pass the threshold, held at top.
inline __m128i ditherlanes(__m128i v, __m128i thresholds, int top) {
  const __m128 q =
      _mm_div_ps(_mm_mul_ps(_mm_cvtepi32_ps(v), _mm_set1_ps(top * 16.0f)), _mm_set1_ps(255.0f));
  const __m128i sixteenths = _mm_cvttps_epi32(q);
  const __m128i passed = _mm_cmpgt_epi32(_mm_and_si128(sixteenths, _mm_set1_epi32(15)), thresholds);
  const __m128i level =
      _mm_sub_epi32(_mm_srli_epi32(sixteenths, 4), passed);  // a passed lane is -1
  const __m128i tops = _mm_set1_epi32(top);
  const __m128i over = _mm_cmpgt_epi32(level, tops);
  return _mm_or_si128(_mm_and_si128(over, tops), _mm_andnot_si128(over, level));
}

// Samples x .. x + 3 into the row where drawn, the others left as they are.
template <bool cued>
inline void copyfour(const float* depth, const std::uint32_t* colour, std::uint16_t* row, int x,
                     __m128i thresholds, const fourlanes& l) {
  const __m128 z = _mm_loadu_ps(depth + x);
  const __m128 drawn = _mm_cmplt_ps(z, l.inf);
  if (_mm_movemask_ps(drawn) == 0) return;
  const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(colour + x));
  __m128i r = _mm_and_si128(_mm_srli_epi32(c, 16), l.ff);
  __m128i g = _mm_and_si128(_mm_srli_epi32(c, 8), l.ff);
  __m128i b = _mm_and_si128(c, l.ff);
  if (cued) {  // depthcue::wholefactorat: the factor held between the floor and 1, rounded
    const __m128 f = _mm_sub_ps(l.one, _mm_mul_ps(_mm_sub_ps(z, l.nearz), l.slope));
    const __m128 held = _mm_min_ps(_mm_max_ps(f, l.floor), l.one);
    const __m128 factors =
        _mm_cvtepi32_ps(_mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(held, l.scale), l.half)));
    r = fadelanes(r, factors, l);
    g = fadelanes(g, factors, l);
    b = fadelanes(b, factors, l);
  }
  const __m128i pixel =
      _mm_or_si128(_mm_or_si128(_mm_sll_epi32(ditherlanes(r, thresholds, 31), l.shiftr),
                                _mm_sll_epi32(ditherlanes(g, thresholds, 63), l.shiftg)),
                   _mm_sll_epi32(ditherlanes(b, thresholds, 31), l.shiftb));
  // To 16 bits a lane: moved into the signed range for the saturating pack, and back.
  const __m128i packed = _mm_xor_si128(_mm_packs_epi32(_mm_sub_epi32(pixel, l.offset), pixel),
                                       _mm_set1_epi16(static_cast<short>(0x8000)));
  const __m128i keep = _mm_packs_epi32(_mm_castps_si128(drawn), _mm_castps_si128(drawn));
  std::uint16_t* at = row + x;
  const __m128i old = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(at),
                   _mm_or_si128(_mm_and_si128(keep, packed), _mm_andnot_si128(keep, old)));
}

// The row's samples x0..x1 four at a time, the last few through copyrow.
template <bool cued>
void copyrowbyfour(const float* depth, const std::uint32_t* colour, std::uint16_t* row,
                   const int* thresholds, int x0, int x1, const pixeltables& p, const depthcue& cue,
                   const fourlanes& l) {
  const int twice[8] = {thresholds[0], thresholds[1], thresholds[2], thresholds[3],
                        thresholds[0], thresholds[1], thresholds[2], thresholds[3]};
  const __m128i lanes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(twice + (x0 & 3)));
  int x = x0;
  for (; x + 3 <= x1; x += 4) copyfour<cued>(depth, colour, row, x, lanes, l);
  copyrow<cued>(depth, colour, row, thresholds, x, x1, p, cue);
}
#endif

// The drawn samples of rows of the target into the 16-bit bitmap's rows: the copy runs over every
// sample of the box drawn, each frame.
template <bool cued>
void copyrows(const littarget& t, const depthcue& cue, BITMAP* bmp, int firstrow) {
  const pixeltables& p = pixeltablesfor16();
  const int x0 = std::max(0, t.left), x1 = std::min(t.right, bmp->w - 1);
#if defined(__SSE2__)
  const fourlanes lanes = makefourlanes(cue);
#endif
  for (int y = std::max(t.top, -firstrow); y <= t.bottom && y + firstrow < bmp->h; y++) {
    const float* depth = &t.depth[t.index(0, y)];
    const std::uint32_t* colour = &t.colour[t.index(0, y)];
    auto* row = reinterpret_cast<std::uint16_t*>(bmp->line[y + firstrow]);
    const int* thresholds = Bayer[(y + firstrow) & 3];
#if defined(__SSE2__)
    copyrowbyfour<cued>(depth, colour, row, thresholds, x0, x1, p, cue, lanes);
#else
    copyrow<cued>(depth, colour, row, thresholds, x0, x1, p, cue);
#endif
  }
}

void copydithered(const littarget& t, const depthcue& cue, BITMAP* bmp, int firstrow) {
  if (cue.slope != 0)
    copyrows<true>(t, cue, bmp, firstrow);
  else
    copyrows<false>(t, cue, bmp, firstrow);
}

// The mean of the pixel's samples (the background's black where none is drawn), each channel
// rounded.
int averagepixel(const littarget& t, const depthcue& cue, int px, int py, int depth) {
  const int samples = t.samples;
  std::uint32_t r = 0, g = 0, b = 0;
  for (int sy = 0; sy < samples; sy++)
    for (int sx = 0; sx < samples; sx++) {
      const std::size_t i = t.index(px * samples + sx, py * samples + sy);
      if (!t.isdrawn(i)) continue;
      const std::uint32_t c = fadecolour(t.colour[i], cue.factorat(t.depth[i]));
      r += (c >> 16) & 0xFF;
      g += (c >> 8) & 0xFF;
      b += c & 0xFF;
    }
  const std::uint32_t n = samples * samples;
  return makecol_depth(depth, static_cast<int>((r + n / 2) / n), static_cast<int>((g + n / 2) / n),
                       static_cast<int>((b + n / 2) / n));
}

void copyaveraged(const littarget& t, const depthcue& cue, BITMAP* bmp, int firstrow) {
  if (t.right < t.left) return;
  const int samples = t.samples;
  const int depth = bitmap_color_depth(bmp);
  const int x0 = t.left / samples, x1 = std::min(t.right / samples, bmp->w - 1);
  const int y0 = t.top / samples, y1 = t.bottom / samples;
  for (int y = std::max(y0, -firstrow); y <= y1 && y + firstrow < bmp->h; y++)
    for (int x = x0; x <= x1; x++)
      putpixel(bmp, x, y + firstrow, averagepixel(t, cue, x, y, depth));
}

}  // namespace

void copytarget(const littarget& t, const depthcue& cue, BITMAP* bmp, int firstrow) {
  if (bitmap_color_depth(bmp) == 16 && t.samples == 1 && is_memory_bitmap(bmp))
    copydithered(t, cue, bmp, firstrow);
  else
    copyaveraged(t, cue, bmp, firstrow);
}
