// The lit pictures: a lone atom's light, intersecting balls against a ray's own computation, a
// cylinder's shading across and along it, the depth cue, and the pictures to print.
#include "lit/litpicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "chemistry/moleculereader.h"
#include "front/sceneview.h"
#include "geometry/camera.h"
#include "lit/litcylinder.h"
#include "lit/litdisc.h"
#include "lit/litdither.h"
#include "lit/litlight.h"
#include "lit/litscene.h"
#include "lit/litsphere.h"
#include "lit/littarget.h"
#include "molecule/colourschemes.h"
#include "render/drawstyles.h"
#include "support/chemicalatoms.h"
#include "support/headless.h"

namespace {

// A square target of size samples a side, centred, through a lens of this focal factor.
void setsquare(littarget& t, int size, float focalfactor) {
  t.resize(size, size);
  t.focalfactor = focalfactor;
  t.centrex = t.centrey = size / 2.0f;
}

struct rgb {
  int r, g, b;
  int sum() const { return r + g + b; }
};

rgb pixelat(BITMAP* bmp, int x, int y) {
  const int c = getpixel(bmp, x, y);
  const int depth = bitmap_color_depth(bmp);
  return {getr_depth(depth, c), getg_depth(depth, c), getb_depth(depth, c)};
}

// The record shown through a view of these choices, unturned, drawn once into a 16-bit frame.
class litscene {
 public:
  scopedbitmap frame{16};
  molecule3D molecule{-1};
  sceneview view;

  litscene(const scenerecord& record, int style, int colours, bool depthcue = true) {
    resetcamera();
    view.choices.style = style;
    view.choices.colours = colours;
    view.light.depthcue = depthcue;
    view.show(record, molecule);
    view.draw(molecule, frame.bmp);
  }
  const point_2D& centreof(int atom) const { return molecule.atoms[atom].screenorigin; }
  // The disc's radius on the screen, from the row of lit pixels through its centre.
  int radiusof(int atom) const {
    const int x = static_cast<int>(centreof(atom).x), y = static_cast<int>(centreof(atom).y);
    int r = 0;
    while (x + r + 1 < frame.bmp->w && getpixel(frame.bmp, x + r + 1, y) != 0) r++;
    return r;
  }
  // The brightness summed over a 3 x 3 block, so the dither's pattern counts for little.
  int brightness(int x, int y) const {
    int sum = 0;
    for (int dy = -1; dy <= 1; dy++)
      for (int dx = -1; dx <= 1; dx++) sum += pixelat(frame.bmp, x + dx, y + dy).sum();
    return sum;
  }
};

}  // namespace

// A lone atom, large on the screen: bright toward the light, above and to the left, with its
// highlight there, and darker at its rim than at its centre; in every scheme the light draws.
TEST(LitSphere, ALoneAtomIsLitFromAboveLeftWithItsHighlightThereAndADarkerRim) {
  chemicalmolecule m;
  m.atoms = {makeatom(6, 0, 0, 0)};
  const scenerecord record = convertmolecule(m, "lone");
  for (int scheme : {COLOURSELEMENT, COLOURSCHAIN, COLOURSSTRUCTURE}) {
    SCOPED_TRACE(Colourschemenames[scheme]);
    litscene scene(record, STYLESPACEFILL, scheme);
    const int cx = static_cast<int>(scene.centreof(0).x),
              cy = static_cast<int>(scene.centreof(0).y);
    const int r = scene.radiusof(0);
    ASSERT_GT(r, 40);
    const int half = r / 2;
    EXPECT_GT(scene.brightness(cx - half, cy - half), scene.brightness(cx + half, cy + half));
    EXPECT_GT(scene.brightness(cx - half, cy), scene.brightness(cx + half, cy));
    EXPECT_GT(scene.brightness(cx, cy - half), scene.brightness(cx, cy + half));
    // The brightest block of the disc.
    int bestx = cx, besty = cy, best = -1;
    for (int y = cy - r + 2; y < cy + r - 1; y++)
      for (int x = cx - r + 2; x < cx + r - 1; x++) {
        const int b = scene.brightness(x, y);
        if (b > best) best = b, bestx = x, besty = y;
      }
    EXPECT_LT(bestx, cx);
    EXPECT_LT(besty, cy);
    EXPECT_GT(best, scene.brightness(cx, cy) + 30);
    // Rim against centre, all round.
    const int rim = r - 3;
    for (int k = 0; k < 8; k++) {
      const float a = k * 3.14159265f / 4;
      const int x = cx + static_cast<int>(rim * std::cos(a)),
                y = cy + static_cast<int>(rim * std::sin(a));
      EXPECT_LT(scene.brightness(x, y), scene.brightness(cx, cy)) << "at " << k * 45 << " degrees";
    }
  }
}

// Two balls of different colours that cut each other: each sample shows the nearer surface along
// its ray, as a direct ray-sphere computation finds it, but for a few samples at the rims.
TEST(LitSphere, IntersectingBallsShowTheNearerSurfaceAtEverySample) {
  const int size = 240;
  littarget t;
  setsquare(t, size, 2400);
  const litpoint red = {-150, 40, 5000}, green = {120, -30, 5200};
  const float radius = 260;
  drawlitsphere(t, red, radius, {255, 0, 0}, 1, 1);
  drawlitsphere(t, green, radius, {0, 255, 0}, 2, 1);
  // The distance along the ray (x, y, 1) to the ball's front, or -1 for a miss.
  auto hit = [&](const litpoint& c, float dx, float dy) {
    const float dd = dx * dx + dy * dy + 1, dc = dx * c.x + dy * c.y + c.z;
    const float disc = dc * dc - dd * (c.x * c.x + c.y * c.y + c.z * c.z - radius * radius);
    return disc < 0 ? -1.0f : (dc - std::sqrt(disc)) / dd;
  };
  // Samples within this many of a ball's outline on the screen may go either way.
  const float RIMSLACK = 2.0f;
  auto nearrim = [&](const litpoint& c, float sx, float sy) {
    const float px = t.screenx(c), py = t.screeny(c), pr = t.focalfactor * radius / c.z;
    return std::fabs(std::hypot(sx - px, sy - py) - pr) < RIMSLACK;
  };
  int both = 0, wrong = 0, checked = 0;
  for (int y = 0; y < size; y++)
    for (int x = 0; x < size; x++) {
      const float sx = x + 0.5f, sy = y + 0.5f;
      if (nearrim(red, sx, sy) || nearrim(green, sx, sy)) continue;
      const float dx = (sx - t.centrex) / t.focalfactor, dy = -(sy - t.centrey) / t.focalfactor;
      const float hr = hit(red, dx, dy), hg = hit(green, dx, dy);
      const std::uint32_t c = t.colour[t.index(x, y)];
      const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF;
      const char expected = hr < 0 && hg < 0 ? '-' : hg < 0 || (hr >= 0 && hr < hg) ? 'r' : 'g';
      const char seen = c == 0 ? '-' : r > g ? 'r' : 'g';
      if (hr >= 0 && hg >= 0) both++;
      checked++;
      if (seen != expected) wrong++;
    }
  EXPECT_GT(both, 2000);  // the balls overlap on the screen over a large patch
  EXPECT_GT(checked, size * size / 2);
  EXPECT_LE(wrong, 40) << "of " << checked;
}

// A small ball comes from the table of shaded discs: against the exact disc about its own centre
// (each sample's normal from the centre unrounded, shaded through the light), a sample differs in
// whether it is drawn only at the rim, and in its colour and depth by little; for radii and
// centres between the table's steps.
TEST(LitSphere, ASmallBallsTableDiscMatchesTheExactShadingAndOutline) {
  const int size = 40;
  const float focal = 1000, z = 10000;  // a scene unit is a tenth of a sample
  struct disccase {
    float pixels, fx, fy;
  };
  const disccase Cases[] = {
      {1.3f, 0.1f, 0.7f}, {2.55f, 0.6f, 0.35f}, {4.2f, 0.93f, 0.05f}, {5.9f, 0.4f, 0.8f}};
  for (const disccase& c : Cases) {
    SCOPED_TRACE(c.pixels);
    littarget t;
    setsquare(t, size, focal);
    const float sx = size * 0.5f + c.fx, sy = size * 0.5f + c.fy;
    const float radius = c.pixels * z / focal;
    const litcolour colour = {200, 120, 60};
    drawlitsphere(t, {(sx - t.centrex) * z / focal, (t.centrey - sy) * z / focal, z}, radius,
                  colour, 1, 1);
    int inside = 0;
    for (int y = 0; y < size; y++)
      for (int x = 0; x < size; x++) {
        const float nx = (x + 0.5f - sx) / c.pixels, ny = (sy - (y + 0.5f)) / c.pixels;
        const float rim = 1 - std::sqrt(nx * nx + ny * ny);  // a part of the radius, inside
        const std::size_t i = t.index(x, y);
        if (std::fabs(rim) * c.pixels < 0.25f) continue;  // the rounding may go either way
        ASSERT_EQ(t.isdrawn(i), rim > 0) << x << "," << y;
        if (rim * c.pixels < 1) continue;  // within a sample of the rim a normal turns fast
        inside++;
        const litpoint n = {nx, ny, -std::sqrt(1 - nx * nx - ny * ny)};
        const std::uint32_t exact = packcolour(shadenormal(colour, n)), seen = t.colour[i];
        for (int shift : {16, 8, 0})
          EXPECT_NEAR(static_cast<int>(seen >> shift & 0xFF),
                      static_cast<int>(exact >> shift & 0xFF), 20)
              << x << "," << y;
        EXPECT_NEAR(t.depth[i], z + radius * n.z, radius * 0.15f) << x << "," << y;
      }
    if (c.pixels > 2) {
      EXPECT_GT(inside, 3);
    }
  }
}

// A ball that reaches past the near plane is cut there: what is drawn lies beyond the plane (a
// ring about the hole the plane cuts, seen through a wide lens); with the eye inside a ball
// nothing is drawn.
TEST(LitSphere, TheNearPlaneCutsABallAndTheEyeInsideOneSeesNothing) {
  const int size = 100;
  const float nearz = 11;
  auto ballinto = [&](littarget& t, float radius) {
    setsquare(t, size, 30);  // 118 degrees across
    drawlitsphere(t, {0, 0, 28}, radius, {200, 200, 200}, 1, nearz);
  };
  littarget cut;
  ballinto(cut, 20);  // its front at 8, its outline's rim at a depth of 13.7
  int drawn = 0;
  for (float z : cut.depth)
    if (z < NOSURFACE) {
      drawn++;
      EXPECT_GE(z, nearz);
    }
  EXPECT_GT(drawn, 200);
  EXPECT_EQ(cut.depth[cut.index(size / 2, size / 2)], NOSURFACE);  // the hole
  littarget inside;
  ballinto(inside, 30);
  for (float z : inside.depth) ASSERT_EQ(z, NOSURFACE);
}

// With no depth cue (a primitive alone has none), a cylinder across the screen is shaded by the
// way its surface faces: its brightness changes across its width and stays the same along it.
TEST(LitCylinder, BrightnessVariesAcrossTheWidthAndNotAlongIt) {
  const int size = 200;
  littarget t;
  setsquare(t, size, 2000);
  drawlitcylinder(t, {-400, 0, 5000}, {400, 0, 5000}, 100, {200, 200, 200}, 1, 1);
  auto brightness = [&](int x, int y) {
    const std::uint32_t c = t.colour[t.index(x, y)];
    return static_cast<int>(((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF));
  };
  const int half = static_cast<int>(t.focalfactor * 100 / 5000);  // 40 samples
  int low = 1 << 30, high = -1;
  for (int dy = -half + 2; dy <= half - 2; dy++) {
    const int y = size / 2 + dy;
    const int middle = brightness(size / 2, y);
    ASSERT_GT(middle, 0) << dy;
    low = std::min(low, middle);
    high = std::max(high, middle);
    for (int x = 40; x < size - 40; x += 7)
      EXPECT_NEAR(brightness(x, y), middle, 3) << x << "," << dy;
  }
  EXPECT_GT(high - low, 200);
  // Lit from above: its upper half brighter than its lower.
  EXPECT_GT(brightness(size / 2, size / 2 - half / 2), brightness(size / 2, size / 2 + half / 2));
  EXPECT_EQ(brightness(size / 2, size / 2 + half + 2), 0);
}

// A bond under a sample wide, shallow and steep: one sample in each column (or row) it crosses,
// no gap, the first half's colour up to its middle and the second's after, nearer than its axis.
TEST(LitCylinder, AThinBondIsOneUnbrokenSampleAlongItsLongerWay) {
  const int size = 100;
  struct bondcase {
    litpoint a, b;
    bool steep;
  };
  const bondcase Cases[] = {{{-400, -100, 5000}, {400, 100, 5200}, false},
                            {{-90, 400, 5000}, {60, -400, 4800}, true}};
  for (const bondcase& c : Cases) {
    littarget t;
    setsquare(t, size, 500);
    drawlithalves(t, c.a, c.b, 5, {200, 0, 0}, {0, 0, 200}, 1, 2, 1);  // half width 0.5 samples
    const float from = c.steep ? t.screeny(c.a) : t.screenx(c.a);
    const float to = c.steep ? t.screeny(c.b) : t.screenx(c.b);
    const int m0 = static_cast<int>(std::ceil(std::min(from, to))) + 1;
    const int m1 = static_cast<int>(std::floor(std::max(from, to))) - 1;
    ASSERT_GT(m1 - m0, 60);
    for (int m = m0; m <= m1; m++) {
      int drawn = 0;
      for (int n = 0; n < size; n++) {
        const std::size_t i = c.steep ? t.index(n, m) : t.index(m, n);
        if (!t.isdrawn(i)) continue;
        drawn++;
        const bool firsthalf = std::fabs(m + 0.5f - from) < std::fabs(m + 0.5f - to);
        const std::uint32_t red = t.colour[i] >> 16 & 0xFF, blue = t.colour[i] & 0xFF;
        if (std::fabs(std::fabs(m + 0.5f - from) - std::fabs(m + 0.5f - to)) > 2) {
          EXPECT_EQ(firsthalf, red > blue) << m;
        }
        EXPECT_LT(t.depth[i], std::max(c.a.z, c.b.z)) << m;
        EXPECT_GT(t.depth[i], std::min(c.a.z, c.b.z) - 5) << m;
      }
      EXPECT_EQ(drawn, 1) << (c.steep ? "row " : "column ") << m;
    }
  }
}

// Two carbons, one far behind the other, up to the right and down to the left on the screen (the
// line across the light, so each faces it alike): with the depth cue the far one is darker at its
// centre, without it as bright as the near one.
TEST(LitDepthCue, AFartherAtomIsDarkerWithTheCueAndTheSameWithout) {
  chemicalmolecule m;
  m.atoms = {makeatom(6, 3, 3, 3), makeatom(6, -3, -3, -3)};  // z points at the eye
  const scenerecord record = convertmolecule(m, "pair");
  litscene cued(record, STYLEBALLANDSTICK, COLOURSELEMENT, true);
  litscene plain(record, STYLEBALLANDSTICK, COLOURSELEMENT, false);
  ASSERT_LT(cued.molecule.atoms[0].alignedorigin.z, cued.molecule.atoms[1].alignedorigin.z);
  ASSERT_GT(cued.centreof(0).x, SCREENCENTREX);
  ASSERT_LT(cued.centreof(0).y, SCREENCENTREY);
  auto centre = [](const litscene& s, int atom) {
    return s.brightness(static_cast<int>(s.centreof(atom).x), static_cast<int>(s.centreof(atom).y));
  };
  EXPECT_LT(centre(cued, 1), centre(cued, 0) * 3 / 4);
  EXPECT_NEAR(centre(plain, 1), centre(plain, 0), centre(plain, 0) / 10.0);
  EXPECT_NEAR(centre(plain, 0), centre(cued, 0), centre(plain, 0) / 20.0);
  // d's setting holds for the next frame drawn.
  plain.view.light.depthcue = true;
  plain.view.draw(plain.molecule, plain.frame.bmp);
  EXPECT_NEAR(centre(plain, 1), centre(cued, 1), centre(cued, 1) / 20.0);
}

// A picture at 24 bits: each pixel the mean of the 2 x 2 samples of a target twice its size,
// each faded by the depth cue, so a ball's outline takes the tones between it and the background.
TEST(LitPicture, ATwentyFourBitPictureIsTheMeanOfFourSamplesAPixel) {
  chemicalmolecule m;
  m.atoms = {makeatom(8, 0, 0, 0), makeatom(6, 1.2, 0.4, 0.2)};
  m.bonds = {{0, 1, 2}};
  const scenerecord record = convertmolecule(m, "co");
  litscene scene(record, STYLEBALLANDSTICK, COLOURSELEMENT);
  scopedbitmap picture(24);
  scene.view.draw(scene.molecule, picture.bmp);
  set_color_depth(16);
  littarget fine;
  fine.samples = PICTURESAMPLES;
  fine.resize(FRAMEWIDTH * PICTURESAMPLES, FRAMEHEIGHT * PICTURESAMPLES);
  const framelens lens = lensforframe(FRAMEWIDTH, FRAMEHEIGHT);
  fine.focalfactor = lens.focalfactor * PICTURESAMPLES;
  fine.centrex = lens.centrex * PICTURESAMPLES;
  fine.centrey = lens.centrey * PICTURESAMPLES;
  const depthcue cue = drawlitscene(scene.molecule, nullptr, scene.view.light, fine);
  ASSERT_GT(cue.slope, 0);  // the two atoms lie at two depths
  int partial = 0, lit = 0;
  for (int y = 0; y < FRAMEHEIGHT; y++)
    for (int x = 0; x < FRAMEWIDTH; x++) {
      int sum[3] = {0, 0, 0}, covered = 0;
      for (int k = 0; k < PICTURESAMPLES * PICTURESAMPLES; k++) {
        const std::size_t i = fine.index(x * PICTURESAMPLES + k % PICTURESAMPLES,
                                         y * PICTURESAMPLES + k / PICTURESAMPLES);
        if (!fine.isdrawn(i)) continue;
        const std::uint32_t c = fadecolour(fine.colour[i], cue.factorat(fine.depth[i]));
        for (int ch = 0; ch < 3; ch++) sum[ch] += (c >> (16 - 8 * ch)) & 0xFF;
        covered++;
      }
      if (covered == 0) continue;
      lit++;
      if (covered < PICTURESAMPLES * PICTURESAMPLES) partial++;
      const int n = PICTURESAMPLES * PICTURESAMPLES;
      const rgb seen = pixelat(picture.bmp, x, y);
      const rgb mean = {(sum[0] + n / 2) / n, (sum[1] + n / 2) / n, (sum[2] + n / 2) / n};
      ASSERT_LE(std::abs(seen.r - mean.r), 1) << x << "," << y;
      ASSERT_LE(std::abs(seen.g - mean.g), 1) << x << "," << y;
      ASSERT_LE(std::abs(seen.b - mean.b), 1) << x << "," << y;
    }
  EXPECT_GT(lit, 1000);
  EXPECT_GT(partial, 100);
}

// Each channel is rounded and held within a byte, whatever the light gave it.
TEST(LitPicture, AChannelIsRoundedAndHeldWithinAByte) {
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float v;
    std::uint32_t byte;
  } Cases[] = {{-inf, 0},  {-1e30f, 0}, {-1.6f, 0},    {-0.4f, 0},        {0, 0},
               {0.49f, 0}, {0.5f, 1},   {127.5f, 128}, {254.4f, 254},     {254.5f, 255},
               {300, 255}, {2e9f, 255}, {inf, 255},    {std::nanf(""), 0}};
  for (const auto& c : Cases) EXPECT_EQ(channelbyte(c.v), c.byte) << c.v;
  EXPECT_EQ(packcolour({255.2f, 127.6f, -3}), 0xFF8000u);
}

// The window's copy: each drawn sample of the box faded by the cue (or not) and dithered by the
// tables into the 16-bit bitmap, every other pixel left as it was; the box begins and ends at
// columns of every place in the dither's pattern and in the copy's runs of samples.
TEST(LitPicture, TheWindowsCopyIsEachDrawnSampleFadedAndDitheredByTheTables) {
  const int W = 45, H = 33, BEFORE = 0x1234;
  scopedbitmap frame(16, W, H);
  std::mt19937 random(26);
  littarget t;
  t.resize(W, H);
  for (std::size_t i = 0; i < t.depth.size(); i++) {
    t.colour[i] = random() & 0xFFFFFF;
    t.depth[i] = random() % 3 == 0 ? NOSURFACE : 4.0f + static_cast<float>(random() % 4000) / 500;
  }
  for (const depthcue& cue : {makedepthcue(true, 5, 10), makedepthcue(false, 5, 10)})
    for (int left = 0; left < 4; left++)
      for (int right = W - 5; right < W; right++) {
        clear_to_color(frame.bmp, BEFORE);
        t.left = left, t.top = 1, t.right = right, t.bottom = H - 2;
        copytarget(t, cue, frame.bmp, 0);
        for (int y = 0; y < H; y++)
          for (int x = 0; x < W; x++) {
            const std::size_t i = t.index(x, y);
            int expected = BEFORE;
            if (x >= left && x <= right && y >= 1 && y <= H - 2 && t.isdrawn(i)) {
              const std::uint32_t k = cue.slope != 0 ? cue.wholefactorat(t.depth[i]) : 65536;
              const std::uint32_t c = t.colour[i];
              const int threshold = Bayer[y & 3][x & 3];
              expected = Fivebits[threshold][fadechannel((c >> 16) & 0xFF, k)] << _rgb_r_shift_16 |
                         Sixbits[threshold][fadechannel((c >> 8) & 0xFF, k)] << _rgb_g_shift_16 |
                         Fivebits[threshold][fadechannel(c & 0xFF, k)] << _rgb_b_shift_16;
            }
            ASSERT_EQ(getpixel(frame.bmp, x, y), expected)
                << x << "," << y << " box " << left << ".." << right << " cue " << cue.slope;
          }
      }
}
