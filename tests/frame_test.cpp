// The frame's focal factor for each lens and size, and basepixels as the base frame's pixels.
#include "geometry/frame.h"

#include <gtest/gtest.h>

namespace {

struct framecase {
  float lens;
  int fieldwidth;
  int width, height;
  float focalfactor;  // expected
};

// clang-format off
const framecase FrameCases[] = {
    // the viewer's lens fits its 800 x 600 pictures: the tighter side counts
    {BASEFOCALFACTOR, BASEFRAMEWIDTH, 800,  600,  200.0f},
    {BASEFOCALFACTOR, BASEFRAMEWIDTH, 1280, 1024, 320.0f},
    {BASEFOCALFACTOR, BASEFRAMEWIDTH, 600,  800,  150.0f},
    // molspin-open's fits a square: the shorter side counts
    {LONGFOCALFACTOR, LONGFIELDWIDTH, 800,  600,  1000.0f},
    {LONGFOCALFACTOR, LONGFIELDWIDTH, 1280, 720,  1200.0f},
    {LONGFOCALFACTOR, LONGFIELDWIDTH, 1280, 1024, 1706.6667f},
    {LONGFOCALFACTOR, LONGFIELDWIDTH, 600,  800,  1000.0f},
    {LONGFOCALFACTOR, LONGFIELDWIDTH, 320,  240,  400.0f},
};
// clang-format on

TEST(Frame, EachLensScalesByTheSideItsPicturesMustFitAndBasepixelsUndoesTheScale) {
  for (const framecase& c : FrameCases) {
    SCOPED_TRACE(testing::Message() << c.lens << " " << c.width << "x" << c.height);
    setlens(c.lens, c.fieldwidth);
    setframesize(c.width, c.height);
    EXPECT_FLOAT_EQ(FOCALFACTOR, c.focalfactor);
    EXPECT_FLOAT_EQ(SCREENCENTREX, c.width / 2.0f);
    EXPECT_FLOAT_EQ(SCREENCENTREY, c.height / 2.0f);
    // A length drawn through this frame is, in the base frame's pixels, as the same lens draws it
    // at 800 x 600.
    EXPECT_FLOAT_EQ(basepixels(c.focalfactor * 3), c.lens * 3);
  }
  // Setting a lens keeps the frame's size; the base frame and lens give the viewer's values
  // exactly.
  setframesize(BASEFRAMEWIDTH, BASEFRAMEHEIGHT);
  setlens(BASEFOCALFACTOR, BASEFRAMEWIDTH);
  EXPECT_EQ(FRAMEWIDTH, BASEFRAMEWIDTH);
  EXPECT_EQ(FOCALFACTOR, BASEFOCALFACTOR);
  EXPECT_EQ(basepixels(7.25f), 7.25f);
}

}  // namespace
