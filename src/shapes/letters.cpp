// Block letters: seven glyph outlines extruded to depth 2, built from constant tables.
#include "shapes/letters.h"

#include <cstddef>
#include <iterator>

#include "geometry/shape3D.h"
#include "shapes/meshbuilder.h"

namespace {

// Each glyph: its outline corners k = 0..h-1 at z = 0 (point k + h is corner k at z = 2), then its
// quads in drawing order. The renderer does not sort faces, so row order and each face's first
// corner are part of the glyph. Every face winds clockwise as seen from outside the letter.

// A: apex (0, 4), shoulders (+-4, 0), legs 3 wide, crossbar y -1..0, triangular hole 9, 10, 11.
// clang-format off
const meshcorner ACorners[] = {
    //  0         1         2         3         4         5         6         7         8         9        10        11
    { 0,  4}, { 4,  0}, { 4, -4}, { 1, -4}, { 1, -1}, {-1, -1}, {-1, -4}, {-4, -4}, {-4,  0}, {-1,  0}, { 0,  2}, { 1,  0},
};
const int AFaces[][4] = {
    {0, 1, 11, 10}, {1, 2, 3, 11}, {9, 11, 4, 5}, {6, 7, 8, 9}, {8, 0, 10, 9},                  // front
    {12, 22, 23, 13}, {13, 23, 15, 14}, {21, 17, 16, 23}, {18, 21, 20, 19}, {20, 21, 22, 12},  // back
    {0, 12, 13, 1}, {1, 13, 14, 2}, {3, 2, 14, 15}, {4, 3, 15, 16}, {5, 4, 16, 17},            // outer sides
    {5, 17, 18, 6}, {7, 6, 18, 19}, {8, 7, 19, 20}, {0, 8, 20, 12},
    {9, 10, 22, 21}, {10, 11, 23, 22}, {9, 21, 23, 11},                                        // hole sides
};

// C: spine 3 wide on the left, arms whose inner edges slope towards the open side.
const meshcorner CCorners[] = {
    //  0         1         2         3         4         5         6         7
    {-4,  4}, { 4,  4}, { 4,  1}, {-1,  2}, {-1, -2}, { 4, -1}, { 4, -4}, {-4, -4},
};
const int CFaces[][4] = {
    {0, 1, 2, 3}, {0, 3, 4, 7}, {4, 5, 6, 7},                                       // front
    {8, 11, 10, 9}, {8, 15, 12, 11}, {12, 15, 14, 13},                              // back
    {0, 8, 9, 1}, {1, 9, 10, 2}, {2, 10, 11, 3}, {3, 11, 12, 4}, {4, 12, 13, 5},    // sides
    {5, 13, 14, 6}, {7, 6, 14, 15}, {0, 7, 15, 8},
};

// E: the C with a short middle arm, x -1..0, y -1..1.
const meshcorner ECorners[] = {
    //  0         1         2         3         4         5         6         7         8         9        10        11
    {-4,  4}, { 4,  4}, { 4,  1}, {-1,  2}, {-1,  1}, { 0,  1}, { 0, -1}, {-1, -1}, {-1, -2}, { 4, -1}, { 4, -4}, {-4, -4},
};
const int EFaces[][4] = {
    {0, 1, 2, 3}, {0, 3, 8, 11}, {4, 5, 6, 7}, {8, 9, 10, 11},                      // front
    {12, 15, 14, 13}, {12, 23, 20, 15}, {16, 19, 18, 17}, {20, 23, 22, 21},         // back
    {0, 12, 13, 1}, {1, 13, 14, 2}, {3, 2, 14, 15}, {3, 15, 16, 4}, {4, 16, 17, 5}, {5, 17, 18, 6},  // sides
    {7, 6, 18, 19}, {7, 19, 20, 8}, {8, 20, 21, 9}, {9, 21, 22, 10}, {11, 10, 22, 23}, {0, 11, 23, 12},
};

// H: two posts 3 wide, crossbar y -1..1.
const meshcorner HCorners[] = {
    //  0         1         2         3         4         5         6         7         8         9        10        11
    {-4,  4}, {-1,  4}, {-1,  1}, { 1,  1}, { 1,  4}, { 4,  4}, { 4, -4}, { 1, -4}, { 1, -1}, {-1, -1}, {-1, -4}, {-4, -4},
};
const int HFaces[][4] = {
    {0, 1, 10, 11}, {2, 3, 8, 9}, {4, 5, 6, 7},                                      // front
    {12, 23, 22, 13}, {14, 21, 20, 15}, {16, 19, 18, 17},                            // back
    {0, 12, 13, 1}, {1, 13, 14, 2}, {2, 14, 15, 3}, {4, 3, 15, 16}, {4, 16, 17, 5}, {5, 17, 18, 6},  // sides
    {7, 6, 18, 19}, {8, 7, 19, 20}, {9, 8, 20, 21}, {9, 21, 22, 10}, {11, 10, 22, 23}, {0, 11, 23, 12},
};

// I: two separate blocks 4 wide, a dot y 3..4 and a stem y -4..1.
const meshcorner ICorners[] = {
    //  0         1         2         3         4         5         6         7
    {-2,  4}, { 2,  4}, { 2,  3}, {-2,  3}, {-2,  1}, { 2,  1}, { 2, -4}, {-2, -4},
};
const int IFaces[][4] = {
    {0, 1, 2, 3}, {4, 5, 6, 7},                                  // front
    {8, 11, 10, 9}, {12, 15, 14, 13},                            // back
    {1, 9, 10, 2}, {3, 2, 10, 11}, {0, 3, 11, 8}, {0, 8, 9, 1},  // dot sides
    {4, 12, 13, 5}, {5, 13, 14, 6}, {7, 6, 14, 15}, {4, 7, 15, 12},  // stem sides
};

// L: stem 3 wide, foot whose upper edge slopes from (-1, -2) up to (4, 0).
const meshcorner LCorners[] = {
    //  0         1         2         3         4         5
    {-4,  4}, {-1,  4}, {-1, -2}, { 4,  0}, { 4, -4}, {-4, -4},
};
const int LFaces[][4] = {
    {0, 1, 2, 5}, {2, 3, 4, 5},                                                            // front
    {6, 11, 8, 7}, {8, 11, 10, 9},                                                         // back
    {0, 6, 7, 1}, {1, 7, 8, 2}, {2, 8, 9, 3}, {3, 9, 10, 4}, {5, 4, 10, 11}, {0, 5, 11, 6},  // sides
};

// M: posts 2 wide, a notch in the top edge down to (0, 2), a V between the posts down to (0, 0).
// Its side faces come first.
const meshcorner MCorners[] = {
    //  0         1         2         3         4         5         6         7         8         9
    {-4,  4}, { 0,  2}, { 4,  4}, { 4, -4}, { 2, -4}, { 2,  2}, { 0,  0}, {-2,  2}, {-2, -4}, {-4, -4},
};
const int MFaces[][4] = {
    {5, 15, 16, 6}, {6, 16, 17, 7}, {0, 10, 11, 1}, {1, 11, 12, 2}, {2, 12, 13, 3},  // sides
    {3, 13, 14, 4}, {4, 14, 15, 5}, {7, 17, 18, 8}, {9, 8, 18, 19}, {0, 9, 19, 10},
    {0, 1, 6, 7}, {0, 7, 8, 9}, {1, 2, 5, 6}, {2, 3, 4, 5},                          // front
    {11, 10, 17, 16}, {10, 19, 18, 17}, {11, 16, 15, 12}, {12, 15, 14, 13},          // back
};
// clang-format on

struct glyph {
  const meshcorner* corners;
  int nbcorners;
  const int (*faces)[4];
  int nbfaces;
};

template <std::size_t H, std::size_t F>
constexpr glyph makeglyph(const meshcorner (&corners)[H], const int (&faces)[F][4]) {
  return {corners, static_cast<int>(H), faces, static_cast<int>(F)};
}

const glyph NOGLYPH = {nullptr, 0, nullptr, 0};

// Indexed by letter code, the alphabet position; codes without a glyph have no corners.
const glyph Glyphs[] = {
    NOGLYPH,                      // 0
    makeglyph(ACorners, AFaces),  // 1
    NOGLYPH,                      // 2 B
    makeglyph(CCorners, CFaces),  // 3
    NOGLYPH,                      // 4 D
    makeglyph(ECorners, EFaces),  // 5
    NOGLYPH,                      // 6 F
    NOGLYPH,                      // 7 G
    makeglyph(HCorners, HFaces),  // 8
    makeglyph(ICorners, IFaces),  // 9
    NOGLYPH,                      // 10 J
    NOGLYPH,                      // 11 K
    makeglyph(LCorners, LFaces),  // 12
    makeglyph(MCorners, MFaces),  // 13
};

const int NBLETTERCODES = static_cast<int>(std::size(Glyphs));

}  // namespace

void setasletter(shape3D& shape, int letter) {
  // A letter without a glyph still marks the shape as a letter, left empty.
  shape.shapetype = SHAPE_LETTER;
  if (letter < 0 || letter >= NBLETTERCODES) return;
  const glyph& g = Glyphs[letter];
  if (g.nbcorners == 0) return;
  buildextrudedmesh(shape, SHAPE_LETTER, g.corners, g.nbcorners, nullptr, 0, g.faces, g.nbfaces);
}

void setasletter(shape3D& shape, int letter, int newscale) {
  setasletter(shape, letter);
  shape.scale = newscale;
}
