// The cartoon's spline and ribbon stages on traces of known shape, without drawing anything.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "shapes/backbonespline.h"
#include "shapes/ribbonmesh.h"

namespace {

const float UNIT = 100.0f;  // trace units in one ångström

// An α-helix-like trace: 3.6 residues a turn, 1.5 Å rise, radius 2.3 Å, guides along the axis
// as a helix's C=O point; or a straight trace along x with guides alternating along y.
std::vector<tracepoint> helixtrace(int n) {
  std::vector<tracepoint> trace;
  trace.reserve(n);
  for (int k = 0; k < n; k++) {
    const float a = k * 2 * 3.14159265f / 3.6f;
    trace.push_back(
        {{2.3f * UNIT * std::cos(a), 2.3f * UNIT * std::sin(a), 1.5f * UNIT * k}, {0, 0, 1}});
  }
  return trace;
}

std::vector<tracepoint> straighttrace(int n) {
  std::vector<tracepoint> trace;
  trace.reserve(n);
  for (int k = 0; k < n; k++)
    trace.push_back({{3.8f * UNIT * k, 0, 0}, {0, k % 2 ? -1.0f : 1.0f, 0}});
  return trace;
}

float distance(meshpoint a, meshpoint b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                   (a.z - b.z) * (a.z - b.z));
}

// How wide the section about each sample is: the largest distance between two of its points.
std::vector<float> sectionwidths(const ribbonmesh& mesh, int sides) {
  std::vector<float> widths;
  for (size_t first = 0; first + sides <= mesh.points.size(); first += sides) {
    float widest = 0;
    for (int i = 0; i < sides; i++)
      for (int j = 0; j < sides; j++)
        widest = std::fmax(widest, distance(mesh.points[first + i], mesh.points[first + j]));
    widths.push_back(widest);
  }
  return widths;
}

TEST(BackboneSpline, PassesThroughEveryTracePointWithUnitFrames) {
  for (const auto& trace : {helixtrace(12), straighttrace(7)}) {
    const int per = 4;
    const std::vector<splinesample> samples = samplebackbone(trace, per);
    ASSERT_EQ(samples.size(), (trace.size() - 1) * per + 1);
    for (size_t k = 0; k < trace.size(); k++) {
      EXPECT_LT(distance(samples[k * per].at, trace[k].at), 1e-3f * UNIT) << k;
      EXPECT_FLOAT_EQ(samples[k * per].place, static_cast<float>(k));
    }
    for (const splinesample& s : samples) {
      const meshpoint t = s.tangent, d = s.side;
      EXPECT_NEAR(t.x * t.x + t.y * t.y + t.z * t.z, 1, 1e-4);
      EXPECT_NEAR(d.x * d.x + d.y * d.y + d.z * d.z, 1, 1e-4);
      EXPECT_NEAR(t.x * d.x + t.y * d.y + t.z * d.z, 0, 1e-4);
    }
  }
}

// Guides that alternate in sign, as peptide planes do along a strand, must not twist the ribbon:
// every side agrees with the one before.
TEST(BackboneSpline, AlternatingGuidesDoNotTwist) {
  const std::vector<splinesample> samples = samplebackbone(straighttrace(9), 5);
  for (size_t i = 1; i < samples.size(); i++) {
    const meshpoint a = samples[i - 1].side, b = samples[i].side;
    EXPECT_GT(a.x * b.x + a.y * b.y + a.z * b.z, 0.99f) << i;
  }
}

TEST(BackboneSpline, TooShortOrMissingGuidesStillSample) {
  EXPECT_TRUE(samplebackbone(straighttrace(1), 4).empty());
  std::vector<tracepoint> trace = straighttrace(4);
  for (tracepoint& p : trace) p.guide = {0, 0, 0};
  trace[2].at = trace[1].at;  // two residues at one place
  const std::vector<splinesample> samples = samplebackbone(trace, 3);
  ASSERT_EQ(samples.size(), 10u);
  for (const splinesample& s : samples) EXPECT_TRUE(std::isfinite(s.side.x + s.side.y + s.side.z));
}

// Sections by structure: a helix's ribbon is wider than a loop's tube, a strand's arrow is widest
// at the strand's last residue and narrows to the next; the ends are capped and the surface
// closed (every edge shared by two faces, run opposite ways).
TEST(RibbonMesh, WidthsFollowTheStructureAndTheSurfaceIsClosed) {
  const int per = 4, sides = 6;
  const std::vector<char> structure = {'L', 'L', 'H', 'H', 'H', 'H', 'L',
                                       'L', 'E', 'E', 'E', 'L', 'L'};
  const std::vector<splinesample> samples =
      samplebackbone(straighttrace(static_cast<int>(structure.size())), per);
  ribbonmesh mesh;
  appendribbon(mesh, samples, structure, sides, UNIT, 0);
  const std::vector<float> widths = sectionwidths(mesh, sides);
  // One extra section: the arrow's base, where the strand's width meets the head's.
  ASSERT_EQ(widths.size(), samples.size() + 1);
  const float loop = widths[0], helix = widths[4 * per];
  EXPECT_NEAR(loop, 2 * 0.3f * UNIT / std::cos(3.14159265f / sides), 1);
  EXPECT_GT(helix, 3 * loop);
  const int strandbody = 9 * per, arrowbase = 10 * per, head = arrowbase + 1;
  EXPECT_GT(widths[head], widths[strandbody] * 1.4f);
  for (int i = head + 1; i <= head + per; i++) EXPECT_LT(widths[i], widths[i - 1]) << i;
  EXPECT_NEAR(widths[head + per], loop, 1);

  std::map<std::pair<int, int>, int> edges;
  for (const ribbonface& f : mesh.faces)
    for (int j = 0; j < f.nbcorners; j++) edges[{f.corners[j], f.corners[(j + 1) % f.nbcorners]}]++;
  for (const auto& edge : edges) {
    EXPECT_EQ(edge.second, 1);
    EXPECT_EQ(edges.count({edge.first.second, edge.first.first}), 1u);
  }
}

// Faces of a straight tube point away from its axis (x), and its caps along it: outward, so the
// renderer's culling shows the outside.
TEST(RibbonMesh, FacesPointOutwards) {
  const std::vector<char> structure(5, 'L');
  ribbonmesh mesh;
  appendribbon(mesh, samplebackbone(straighttrace(5), 2), structure, 4, UNIT, 10);
  for (const ribbonface& f : mesh.faces) {
    const meshpoint& a = mesh.points[f.corners[0]];
    const meshpoint& b = mesh.points[f.corners[1]];
    const meshpoint& c = mesh.points[f.corners[2]];
    const meshpoint u = {b.x - a.x, b.y - a.y, b.z - a.z}, v = {c.x - a.x, c.y - a.y, c.z - a.z};
    const meshpoint n = {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    const meshpoint centre = {(a.x + c.x) / 2, (a.y + c.y) / 2, (a.z + c.z) / 2};
    const float outward =
        f.nbcorners == 4 ? n.y * centre.y + n.z * centre.z : n.x * (centre.x - 3.8f * UNIT * 2);
    EXPECT_GT(outward, 0) << f.residue;
    EXPECT_GE(f.residue, 10);
    EXPECT_LE(f.residue, 14);
  }
}

}  // namespace
