// Which atoms get labels: the nearest of each screen cell, none hidden behind a nearer atom, none
// without a text, and over a crowd at most one a cell.
#include "render/atomlabels.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "geometry/camera.h"
#include "render/drawframe.h"
#include "support/headless.h"
#include "support/placedatoms.h"
#include "support/savedcamera.h"

namespace {

const int DISTANCE = 800;

struct labelcase {
  const char* what;
  std::vector<placedatom> atoms;
  std::vector<std::string> texts;
  std::vector<int> expected;  // nearest first
};

// clang-format off
const labelcase LabelCases[] = {
    {"two far apart: both", {{1, -200, 0, 0}, {1, 200, 0, 0}}, {"H", "H"}, {0, 1}},
    {"two in one cell: the nearer", {{1, 0, 0, 0}, {1, 2, 1, -200}}, {"H", "H"}, {1}},
    {"behind a large nearer atom, in a cell of its own: none",
     {{6, 0, 0, -300}, {1, 80, 0, 300}}, {"C", "H"}, {0}},
    {"an atom without a text: none", {{1, -200, 0, 0}, {1, 200, 0, 0}}, {"", "H"}, {1}},
};
// clang-format on

class AtomLabels : public ::testing::Test {
 protected:
  savedcamera camera;
  scopedbitmap frame{16};
};

TEST_F(AtomLabels, NearestOfEachCellAndNoneHidden) {
  for (const labelcase& c : LabelCases) {
    molecule3D m(-1);
    buildplacedshared(m, c.atoms);
    resetcamera();
    ZFIXFACTOR = DISTANCE;
    drawframe(m, frame.bmp);
    EXPECT_EQ(chooselabelledatoms(m, c.texts, FRAMEWIDTH, FRAMEHEIGHT), c.expected) << c.what;
  }
}

TEST_F(AtomLabels, ACrowdGetsASampleAtMostOneACell) {
  std::vector<placedatom> atoms;
  for (int i = 0; i < 60; i++)
    for (int j = 0; j < 60; j++)
      atoms.push_back({1, i * 40 - 1200, j * 40 - 1200, (i * 7 + j * 13) % 50});
  molecule3D m(-1);
  buildplacedshared(m, atoms);
  resetcamera();
  ZFIXFACTOR = 6000;  // the crowd about 80 pixels across: many atoms a cell
  drawframe(m, frame.bmp);
  const std::vector<int> chosen =
      chooselabelledatoms(m, std::vector<std::string>(atoms.size(), "H"), FRAMEWIDTH, FRAMEHEIGHT);
  std::set<std::pair<int, int>> cells;
  for (const int i : chosen) {
    const int cx = static_cast<int>(m.atoms[i].screenorigin.x) / LABELCELLWIDTH;
    const int cy = static_cast<int>(m.atoms[i].screenorigin.y) / LABELCELLHEIGHT;
    EXPECT_TRUE(cells.insert({cx, cy}).second) << "two labels in cell " << cx << "," << cy;
  }
  EXPECT_GT(chosen.size(), 10u);
  EXPECT_LT(chosen.size(), atoms.size() / 10);
}

}  // namespace
