// Copying frames to the screen: only the band of rows that changed, with the same picture.
#include "platform/screencopy.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include "support/headless.h"

namespace {

const int W = 80, H = 60;

// Rows y0..y1 of the two bitmaps hold the same pixels.
bool samerows(BITMAP* a, BITMAP* b, int y0, int y1) {
  for (int y = y0; y <= y1; y++)
    for (int x = 0; x < W; x++)
      if (getpixel(a, x, y) != getpixel(b, x, y)) return false;
  return true;
}

bool rowpoisoned(BITMAP* bmp, int y, int poison) {
  for (int x = 0; x < W; x++)
    if (getpixel(bmp, x, y) != poison) return false;
  return true;
}

class ScreenCopy : public ::testing::TestWithParam<int> {};

// The narrowest change a row can have is its last pixel, which only a comparison of the whole
// row at the depth's pixel size sees.
TEST_P(ScreenCopy, CopiesExactlyTheBoxThatChanged) {
  const int depth = GetParam();
  scopedbitmap buffer(depth, W, H), target(depth, W, H);
  const int poison = makecol(90, 90, 90);  // a colour no frame below draws
  screencopy copy;

  rectfill(buffer.bmp, 10, 10, 30, 20, makecol(51, 204, 255));
  copy.copychanged(buffer.bmp, target.bmp);
  EXPECT_TRUE(samerows(buffer.bmp, target.bmp, 0, H - 1)) << "the first copy is whole";

  // Unchanged rows and columns are not written again: poison stays there; the box spanning the
  // changes is copied.
  clear_to_color(target.bmp, poison);
  putpixel(buffer.bmp, W - 1, 25, makecol(255, 255, 51));
  putpixel(buffer.bmp, W - 1, 40, makecol(255, 255, 51));
  copy.copychanged(buffer.bmp, target.bmp);
  EXPECT_TRUE(rowpoisoned(target.bmp, 24, poison));
  for (int y = 25; y <= 40; y++)
    EXPECT_EQ(getpixel(target.bmp, W - 1, y), getpixel(buffer.bmp, W - 1, y)) << "row " << y;
  EXPECT_EQ(getpixel(target.bmp, W - 2, 25), poison) << "the column before the change";
  EXPECT_TRUE(rowpoisoned(target.bmp, 41, poison));

  // Changes at both ends of different rows: the box reaches from the one to the other.
  clear_to_color(target.bmp, poison);
  putpixel(buffer.bmp, 0, 5, makecol(255, 51, 51));
  putpixel(buffer.bmp, W / 2, 8, makecol(255, 51, 51));
  copy.copychanged(buffer.bmp, target.bmp);
  for (int y = 5; y <= 8; y++)
    for (int x = 0; x <= W / 2; x++)
      ASSERT_EQ(getpixel(target.bmp, x, y), getpixel(buffer.bmp, x, y)) << x << "," << y;
  EXPECT_EQ(getpixel(target.bmp, W / 2 + 1, 6), poison) << "the column after the box";
  EXPECT_TRUE(rowpoisoned(target.bmp, 4, poison));
  EXPECT_TRUE(rowpoisoned(target.bmp, 9, poison));

  // A frame equal to the last copies nothing.
  copy.copychanged(buffer.bmp, target.bmp);
  EXPECT_TRUE(rowpoisoned(target.bmp, 0, poison));
  EXPECT_TRUE(rowpoisoned(target.bmp, H - 1, poison));
  copy.release();
  EXPECT_EQ(copy.shown, nullptr);
}

// Frame after frame, the target holds what the buffer holds, changes at the edges included.
TEST_P(ScreenCopy, TargetFollowsTheBuffer) {
  const int depth = GetParam();
  scopedbitmap buffer(depth, W, H), target(depth, W, H);
  screencopy copy;
  struct change {
    int x0, y0, x1, y1;
  };
  // clang-format off
  const change Changes[] = {
      {0, 0, W - 1, H - 1},  // everything
      {0, 0, 0, 0},          // first pixel
      {W - 1, H - 1, W - 1, H - 1},  // last pixel
      {5, 0, 6, H - 1},      // a column over every row
      {20, 30, 40, 31},      // inside
  };
  // clang-format on
  int colour = 1;
  for (const change& c : Changes) {
    clear_bitmap(buffer.bmp);
    rectfill(buffer.bmp, c.x0, c.y0, c.x1, c.y1, makecol(colour * 40, 255 - colour * 30, 51));
    copy.copychanged(buffer.bmp, target.bmp);
    EXPECT_TRUE(samerows(buffer.bmp, target.bmp, 0, H - 1)) << "after change " << colour;
    colour++;
  }
  copy.release();
}

INSTANTIATE_TEST_SUITE_P(Depths, ScreenCopy, ::testing::Values(16, 15, 32, 24));

// The pixel the target should hold for a 16-bit one: each channel widened, then cut to the
// target's bits.
int convertedpixel(int pixel16, int depth) {
  return makecol_depth(depth, getr16(pixel16), getg16(pixel16), getb16(pixel16));
}

class screenconversiontest : public ::testing::TestWithParam<int> {};

// 16-bit frames copied to a screen of another depth: every pixel of the changed band converted
// (a 15-bit screen that took the 16-bit pixels as they are would show other colours), and the
// rows and columns outside it left as they were.
TEST_P(screenconversiontest, convertsthechangedrowstothetargetsdepth) {
  const int depth = GetParam();
  scopedbitmap target(depth, W, H);
  scopedbitmap buffer(16, W, H);
  const int poison = makecol_depth(depth, 90, 90, 90);
  screencopy copy;
  for (int x = 0; x < W; x++)  // every green step shows, and reds and blues at both ends
    vline(buffer.bmp, x, 0, H - 1, makecol16(x * 255 / (W - 1), x * 4 % 256, 255 - x * 3));
  copy.copychanged(buffer.bmp, target.bmp);
  for (int y = 0; y < H; y += 7)
    for (int x = 0; x < W; x++)
      ASSERT_EQ(getpixel(target.bmp, x, y), convertedpixel(getpixel(buffer.bmp, x, y), depth))
          << x << "," << y;

  clear_to_color(target.bmp, poison);
  rectfill(buffer.bmp, 10, 20, 30, 30, makecol16(255, 255, 51));
  copy.copychanged(buffer.bmp, target.bmp);
  EXPECT_TRUE(rowpoisoned(target.bmp, 19, poison));
  EXPECT_TRUE(rowpoisoned(target.bmp, 31, poison));
  EXPECT_EQ(getpixel(target.bmp, 20, 25), convertedpixel(makecol16(255, 255, 51), depth));
  EXPECT_EQ(getpixel(target.bmp, 30, 25), convertedpixel(makecol16(255, 255, 51), depth));
  EXPECT_EQ(getpixel(target.bmp, 31, 25), poison) << "a column the change does not reach";
  copy.release();
  EXPECT_EQ(copy.converted, nullptr);
}

INSTANTIATE_TEST_SUITE_P(depths, screenconversiontest, ::testing::Values(15, 24, 32));

}  // namespace
