// The measured atoms follow the highlights frame by frame, and the angles come out of vectors
// whose answers are known by construction.
#include "app/measurement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct trackcase {
  int scene, selected;
  std::vector<int> atoms;  // what the track holds after it
};

// clang-format off
const trackcase TrackSteps[] = {
    {0, 4, {4}},           // a first highlight
    {0, 4, {4}},           // the same frame again
    {0, 7, {4, 7}},        // moved: the pair
    {0, 2, {4, 7, 2}},     // an angle
    {0, 9, {4, 7, 2, 9}},  // a dihedral
    {0, 3, {7, 2, 9, 3}},  // the oldest dropped
    {0, 2, {7, 9, 3, 2}},  // highlighted again: moved to the end, never twice
    {0, 0, {}},            // taken off: all forgotten
    {0, 5, {5}},
    {1, 3, {3}},           // another scene starts afresh
};
// clang-format on

TEST(Measurement, TrackKeepsTheLastFourHighlightsInOrder) {
  measuretrack track;
  for (const trackcase& step : TrackSteps) {
    track.follow(step.scene, step.selected);
    EXPECT_EQ(track.atoms, step.atoms) << step.scene << "/" << step.selected;
  }
}

struct dihedralcase {
  measurepoint d;  // the fourth point, after (0, 1, 0), (0, 0, 0), (1, 0, 0)
  double degrees;
};

// Seen along +x from the origin, the first bond points up (+y); the fourth turned clockwise
// from it, towards +z, is positive.
// clang-format off
const dihedralcase DihedralCases[] = {
    {{1, 1, 0},   0},
    {{1, 0, 1},   90},
    {{1, -1, 0},  180},
    {{1, 0, -1},  -90},
    {{2, 0.5, -0.8660254}, -60},
};
// clang-format on

TEST(Measurement, DistanceAngleAndSignedDihedral) {
  EXPECT_DOUBLE_EQ(measuredistance({1, 2, 3}, {4, 6, 3}), 5);
  EXPECT_NEAR(measureangle({1, 0, 0}, {0, 0, 0}, {0, 3, 0}), 90, 1e-9);
  EXPECT_NEAR(measureangle({1, 0, 0}, {0, 0, 0}, {-1, 1e-9, 0}), 180, 1e-6);
  EXPECT_NEAR(measureangle({1, 0, 0}, {0, 0, 0}, {1, 1.7320508, 0}), 60, 1e-6);
  // 180 and -180 are one torsion: compared round the circle.
  for (const dihedralcase& c : DihedralCases) {
    const double got = measuredihedral({0, 1, 0}, {0, 0, 0}, {1, 0, 0}, c.d);
    EXPECT_NEAR(std::remainder(got - c.degrees, 360.0), 0, 1e-5) << c.degrees;
    EXPECT_LE(std::abs(got), 180.0) << c.degrees;
  }
}

}  // namespace
