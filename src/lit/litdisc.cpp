// Most balls of a large molecule are a sample or two across: their rows' square roots and each
// sample's normal and light cost more than the stores, so each disc is worked out once, and where
// the balls lie apart its samples' colours in each colour drawn are kept as well.
#include "lit/litdisc.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "lit/litlight.h"

namespace {

const int NBDISCSTEPS = static_cast<int>(DISCTABLESAMPLES * DISCRADIUSSTEPS) + 1;
const int NBPLACES = DISCCENTRESTEPS * DISCCENTRESTEPS;

// Beyond this many samples from the target, a disc is passed over: its edges would not fit in an
// int.
const float FARSAMPLES = 1e6f;

struct disctable {
  std::vector<shadeddisc> discs = std::vector<shadeddisc>(NBDISCSTEPS * NBPLACES);
  std::vector<unsigned char> made = std::vector<unsigned char>(NBDISCSTEPS * NBPLACES, 0);
};

// At namespace scope, not a function's static: every ball reaches it, and a static would be
// tested for its construction at each.
disctable Table;

// The samples of the disc whose normal (nx, ny, nz) meets the ball in front: those whose centre
// lies within its radius, as the ball's outline seen straight on.
shadeddisc makeshadeddisc(int steps, int placex, int placey) {
  shadeddisc d;
  const float radius = static_cast<float>(steps) / DISCRADIUSSTEPS;
  if (!(radius > 0)) return d;
  const float cx = static_cast<float>(placex) / DISCCENTRESTEPS;
  const float cy = static_cast<float>(placey) / DISCCENTRESTEPS;
  const int reach = static_cast<int>(std::ceil(radius)) + 1;
  for (int dy = -reach; dy <= reach; dy++) {
    const float ny = (cy - (dy + 0.5f)) / radius;  // up is positive y in the camera's space
    if (!(ny * ny < 1)) continue;
    for (int dx = -reach; dx <= reach; dx++) {
      const float nx = (dx + 0.5f - cx) / radius;
      const float q = 1 - ny * ny - nx * nx;
      if (q < 0) continue;
      const litpoint n = {nx, ny, -std::sqrt(q)};  // toward the eye
      d.samples.push_back({static_cast<std::int16_t>(dx), static_cast<std::int16_t>(dy), n.z,
                           lightpart(dot(n, LIGHTWARD)), highlightwhite(dot(n, HALFWAY))});
      d.left = d.samples.size() == 1 ? dx : std::min(d.left, dx);
      d.right = std::max(d.right, dx);
      d.top = d.samples.size() == 1 ? dy : std::min(d.top, dy);
      d.bottom = std::max(d.bottom, dy);
    }
  }
  return d;
}

// The whole samples below v, and the steps of DISCCENTRESTEPS (a power of two) a sample past
// them, v rounded to the nearest step: the shift rounds down below 0 too.
static_assert((DISCCENTRESTEPS & (DISCCENTRESTEPS - 1)) == 0, "centre steps: a power of two");
const int CENTRESHIFT = __builtin_ctz(DISCCENTRESTEPS);

void splitsteps(float v, int& whole, int& part) {
  const int all = floorsample(v * DISCCENTRESTEPS + 0.5f);
  whole = all >> CENTRESHIFT;
  part = all & (DISCCENTRESTEPS - 1);
}

// A disc's samples' colours packed for one colour of ball, kept from frame to frame: a turning
// molecule draws its few colours on the same discs again and again, and packing a sample's three
// channels costs as much as the rest of its drawing. A slot holds one disc in one colour; another
// that the hash sends there replaces it.
const std::size_t NOPACKEDDISC = ~std::size_t{0};

struct packeddisc {
  std::size_t disc = NOPACKEDDISC;
  litcolour colour = {0, 0, 0};
  std::vector<std::uint32_t> packed;
};

const std::size_t NBPACKEDDISCS = 16384;  // about 21 MB were each to hold the largest disc
std::vector<packeddisc> Packed(NBPACKEDDISCS);

bool samecolour(const litcolour& a, const litcolour& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

std::uint32_t bitsof(float v) {
  std::uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

std::size_t packedslot(std::size_t disc, const litcolour& c) {
  std::uint32_t h = static_cast<std::uint32_t>(disc) * 0x9E3779B1u;
  h ^= bitsof(c.r) * 0x85EBCA6Bu ^ bitsof(c.g) * 0xC2B2AE35u ^ bitsof(c.b) * 0x27D4EB2Fu;
  return (h ^ h >> 16) & (NBPACKEDDISCS - 1);
}

// The slot of disc d (the table's disc of that index) in colour c, its samples' colours packed as
// they are first drawn (NOTHINGDRAWN, which no packed colour is, until then): where balls crowd,
// most of a disc lies behind nearer ones.
std::uint32_t* packedcolours(std::size_t disc, const shadeddisc& d, const litcolour& c) {
  packeddisc& p = Packed[packedslot(disc, c)];
  if (p.disc == disc && samecolour(p.colour, c)) return p.packed.data();
  p.disc = disc;
  p.colour = c;
  p.packed.assign(d.samples.size(), NOTHINGDRAWN);
  return p.packed.data();
}

std::uint32_t shadesample(const litcolour& c, const discsample& s) {
  return packcolour({c.r * s.light + s.white, c.g * s.light + s.white, c.b * s.light + s.white});
}

// The disc's samples at (x0, y0) from its centre's sample in colour c; clipped tests each against
// the target, and kept takes each colour from the slot packed, packing it there at its first use.
template <bool clipped, bool kept>
void putdisc(littarget& t, const shadeddisc& d, int x0, int y0, float z, float reach,
             const litcolour& c, std::uint32_t* packed, std::uint32_t what) {
  for (std::size_t i = 0; i < d.samples.size(); i++) {
    const discsample& s = d.samples[i];
    const int x = x0 + s.dx, y = y0 + s.dy;
    if (clipped && (x < 0 || y < 0 || x >= t.width || y >= t.height)) continue;
    const float depth = z + reach * s.nz;
    if (!t.nearer(x, y, depth)) continue;
    if (kept && packed[i] == NOTHINGDRAWN) packed[i] = shadesample(c, s);
    t.putpacked(x, y, depth, kept ? packed[i] : shadesample(c, s), what);
  }
}

// putdisc, clipped unless the disc lies whole inside the target.
template <bool kept>
void putdiscwhere(bool whole, littarget& t, const shadeddisc& d, int x0, int y0, float z,
                  float reach, const litcolour& c, std::uint32_t* packed, std::uint32_t what) {
  if (whole)
    putdisc<false, kept>(t, d, x0, y0, z, reach, c, packed, what);
  else
    putdisc<true, kept>(t, d, x0, y0, z, reach, c, packed, what);
}

// The table's disc of index k, made on first use and kept.
const shadeddisc& shadeddiscof(std::size_t k, int steps, int placex, int placey) {
  disctable& t = Table;
  if (!t.made[k]) {
    t.discs[k] = makeshadeddisc(steps, placex, placey);
    t.made[k] = 1;
  }
  return t.discs[k];
}

}  // namespace

void drawshadeddisc(littarget& t, float sx, float sy, float pixels, float z, float reach,
                    const litcolour& colour, std::uint32_t what) {
  if (!(pixels > 0 && pixels < DISCTABLESAMPLES && std::fabs(sx) < FARSAMPLES &&
        std::fabs(sy) < FARSAMPLES))
    return;
  int x0, y0, placex, placey;
  splitsteps(sx, x0, placex);
  splitsteps(sy, y0, placey);
  const int steps = floorsample(pixels * DISCRADIUSSTEPS + 0.5f);
  const std::size_t k =
      static_cast<std::size_t>(steps) * NBPLACES + placey * DISCCENTRESTEPS + placex;
  const shadeddisc& d = shadeddiscof(k, steps, placex, placey);
  const int left = std::max(0, x0 + d.left), right = std::min(t.width - 1, x0 + d.right);
  const int top = std::max(0, y0 + d.top), bottom = std::min(t.height - 1, y0 + d.bottom);
  if (left > right || top > bottom) return;
  t.cover(left, top, right, bottom);
  const bool whole =
      left == x0 + d.left && right == x0 + d.right && top == y0 + d.top && bottom == y0 + d.bottom;
  if (t.ballsapart)
    putdiscwhere<true>(whole, t, d, x0, y0, z, reach, colour, packedcolours(k, d, colour), what);
  else
    putdiscwhere<false>(whole, t, d, x0, y0, z, reach, colour, nullptr, what);
}
