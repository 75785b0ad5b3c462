// A picture being drawn with light: colour and depth per sample, of its own size and projection,
// so that the window, an anti-aliased print and a band of one are each a target of their own.
#ifndef MOLSPIN_LIT_LITTARGET_H
#define MOLSPIN_LIT_LITTARGET_H

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

// A point of the camera's space (x right, y up, z away from the eye) and a direction in it.
struct litpoint {
  float x, y, z;
};

// A point of the camera's space with where it falls on the target and the samples a scene unit
// spans at its depth: worked out once a frame for an atom that its ball and its bonds all meet.
struct litprojected {
  litpoint p;
  float sx, sy, scale;
};

// Linear colour channels 0 to 255 before the last stages round them.
struct litcolour {
  float r, g, b;
};

// Channels are converted to an int only within this reach of 0.
const float CHANNELREACH = 1e6f;

// A channel rounded and held within 0 to 255 (a NaN as 0): adding a half and truncating rounds
// what is not negative, and what truncation leaves negative is held at 0. Held as a whole number:
// held as a float, the compiler branches to each end's constant, and every drawn sample packs
// three channels of varied light. Only a value beyond any light (or a NaN) takes the branch.
inline std::uint32_t channelbyte(float v) {
  if (!(v > -CHANNELREACH && v < CHANNELREACH)) return v > 0 ? 255 : 0;
  const int rounded = static_cast<int>(v + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
  return static_cast<std::uint32_t>(std::min(std::max(rounded, 0), 255));
}

inline std::uint32_t packcolour(const litcolour& c) {
  return channelbyte(c.r) << 16 | channelbyte(c.g) << 8 | channelbyte(c.b);
}

// Whole samples rounded up and down, inlined: the library's calls cost more than a row of samples
// in the small primitives that most of a frame is made of. For values well within an int.
inline int ceilsample(float v) {
  const int i = static_cast<int>(v);
  return i + (v > static_cast<float>(i) ? 1 : 0);
}
inline int floorsample(float v) {
  const int i = static_cast<int>(v);
  return i - (v < static_cast<float>(i) ? 1 : 0);
}

// A sample's depth where nothing was drawn.
const float NOSURFACE = std::numeric_limits<float>::infinity();

// What a target holds where nothing was drawn.
const std::uint32_t NOTHINGDRAWN = 0xFFFFFFFFu;

class littarget {
 public:
  int width = 0, height = 0;  // in samples
  int samples = 1;            // across and down a pixel of the picture
  float focalfactor = 1;      // screen x = centrex + focalfactor * x / z, y = centrey - ...
  float centrex = 0, centrey = 0;
  std::vector<std::uint32_t> colour;  // packed 0x00RRGGBB, where depth says a sample is drawn
  std::vector<float> depth;           // camera z of the nearest surface, +inf for none
  std::vector<std::uint32_t> item;    // per drawn sample, what drew it (an atom's index)
  bool keepsitems = false;            // only the window's target answers picks
  bool ballsapart = false;  // the frame's balls mostly show whole: their discs' colours are kept
  // The box of samples drawn since the last clear, empty when left > right.
  int left = 0, top = 0, right = -1, bottom = -1;

  // Width x height samples, every one cleared; items are kept when keepsitems is set first.
  void resize(int samplewidth, int sampleheight);
  // Every sample drawn since the last clear made empty again (its colour and item are left:
  // depth says which samples hold one).
  void clear();
  bool isdrawn(std::size_t i) const { return depth[i] < NOSURFACE; }
  // The sample at (x, y) taken when nearer than what it holds.
  bool nearer(int x, int y, float z) const { return nearerat(index(x, y), z); }
  bool nearerat(std::size_t i, float z) const { return z < depth[i]; }
  // Draws the sample; the primitive has widened the box over it with cover first.
  void put(int x, int y, float z, const litcolour& c, std::uint32_t what) {
    putpacked(x, y, z, packcolour(c), what);
  }
  // The same with the colour packed already, for primitives that shade many samples alike.
  void putpacked(int x, int y, float z, std::uint32_t packed, std::uint32_t what) {
    putpackedat(index(x, y), z, packed, what);
  }
  // The same at the sample of index i.
  void putpackedat(std::size_t i, float z, std::uint32_t packed, std::uint32_t what) {
    depth[i] = z;
    colour[i] = packed;
    if (keepsitems) item[i] = what;
  }
  // The box drawn widened over samples x0..x1, y0..y1, clipped to the target already. Inlined:
  // every primitive widens it.
  void cover(int x0, int y0, int x1, int y1) {
    if (right < left) {
      left = x0;
      top = y0;
      right = x1;
      bottom = y1;
      return;
    }
    left = std::min(left, x0);
    top = std::min(top, y0);
    right = std::max(right, x1);
    bottom = std::max(bottom, y1);
  }
  std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
  // Per column, the x of its samples' rays at z = 1: (x + 0.5 - centrex) / focalfactor, made
  // anew when the target's width or lens has changed.
  const float* columnrays() const {
    if (rayswidth != width || rayscentrex != centrex || raysfocal != focalfactor) makecolumnrays();
    return rays.data();
  }

  void makecolumnrays() const;
  mutable std::vector<float> rays;
  mutable int rayswidth = -1;
  mutable float rayscentrex = 0, raysfocal = 0;

  float screenx(const litpoint& p) const { return centrex + focalfactor * p.x / p.z; }
  float screeny(const litpoint& p) const { return centrey - focalfactor * p.y / p.z; }
  litprojected project(const litpoint& p) const {
    const float scale = focalfactor / p.z;
    return {p, centrex + scale * p.x, centrey - scale * p.y, scale};
  }
};

#endif
