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
TEST_P(ScreenCopy, CopiesExactlyTheRowsThatChanged) {
  const int depth = GetParam();
  scopedbitmap buffer(depth, W, H), target(depth, W, H);
  const int poison = makecol(90, 90, 90);  // a colour no frame below draws
  screencopy copy;

  rectfill(buffer.bmp, 10, 10, 30, 20, makecol(51, 204, 255));
  copy.copychanged(buffer.bmp, target.bmp);
  EXPECT_TRUE(samerows(buffer.bmp, target.bmp, 0, H - 1)) << "the first copy is whole";

  // Unchanged rows are not written again: poison stays there; changed rows are copied.
  clear_to_color(target.bmp, poison);
  putpixel(buffer.bmp, W - 1, 25, makecol(255, 255, 51));
  putpixel(buffer.bmp, W - 1, 40, makecol(255, 255, 51));
  copy.copychanged(buffer.bmp, target.bmp);
  EXPECT_TRUE(rowpoisoned(target.bmp, 24, poison));
  EXPECT_TRUE(samerows(buffer.bmp, target.bmp, 25, 40)) << "the band between changes is copied";
  EXPECT_TRUE(rowpoisoned(target.bmp, 41, poison));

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

}  // namespace
