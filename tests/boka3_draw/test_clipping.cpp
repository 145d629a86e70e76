// Segments and points against the clipping window, crossing points of bars, the choice of
// the placements drawn, and the compaction of the chains.
#include "draw_fixture.h"
#include "incl/boka_inc.h"
#include "incl/bokbew.h"
#include "incl/fundih.h"

namespace drawtest {
namespace {

using tes::bokbew;
using tes::bokdraw;

void window(float x0, float x1, float y0, float y1) {
  bokdraw.wx0 = x0, bokdraw.wx1 = x1, bokdraw.wy0 = y0, bokdraw.wy1 = y1;
}

struct Seg {
  float x1, y1, x2, y2;
  int flag;
  float a1, b1, a2, b2;  // the clipped ends when the flag is 1
};

TEST(Clipping, SegmentsAgainstTheWindow) {
  window(0, 10, 0, 10);
  const std::vector<Seg> cases = {
      {-5, 5, 15, 5, 1, 0, 5, 10, 5},        // horizontal through both sides
      {-5, -5, 15, 15, 1, 0, 0, 10, 10},     // diagonal through two corners
      {2, 3, 4, 6, 1, 2, 3, 4, 6},           // inside stays as it is
      {-5, 1, -1, 9, -1, 0, 0, 0, 0},        // both ends left
      {11, 1, 12, 9, -1, 0, 0, 0, 0},        // both ends right
      {1, -3, 9, -1, -1, 0, 0, 0, 0},        // both below
      {1, 11, 9, 13, -1, 0, 0, 0, 0},        // both above
      {3, -5, 3.005f, 20, 1, 3, 0, 3, 10},   // near vertical: cut at the y bounds, first end's x
      {-4, 7, 20, 7.008f, 1, 0, 7, 10, 7},   // near horizontal
      {-6, 5, 5, 16, -1, 0, 0, 0, 0},        // passes the upper left corner outside
      {8, -4, 14, 2, -1, 0, 0, 0, 0},        // passes the lower right corner outside
      {5, 5, 15, 10, 1, 5, 5, 10, 7.5f},     // one end inside
      {0, 0, 10, 0, 1, 0, 0, 10, 0},         // on the bound
  };
  for (const Seg& c : cases) {
    float x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    std::int16_t flag = 0;
    tes::Bknzfv(x1, y1, x2, y2, flag);
    ASSERT_EQ(flag, c.flag) << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2;
    if (flag != 1) continue;
    EXPECT_NEAR(x1, c.a1, 1e-4) << c.x1 << " " << c.y1;
    EXPECT_NEAR(y1, c.b1, 1e-4) << c.x1 << " " << c.y1;
    EXPECT_NEAR(x2, c.a2, 1e-4) << c.x1 << " " << c.y1;
    EXPECT_NEAR(y2, c.b2, 1e-4) << c.x1 << " " << c.y1;
  }
}

TEST(Clipping, PointTestIncludesTheBounds) {
  window(1, 2, 3, 4);
  EXPECT_TRUE(tes::Bknzfp(1, 3));
  EXPECT_TRUE(tes::Bknzfp(2, 4));
  EXPECT_TRUE(tes::Bknzfp(1.5f, 3.5f));
  EXPECT_FALSE(tes::Bknzfp(0.999f, 3.5f));
  EXPECT_FALSE(tes::Bknzfp(1.5f, 4.001f));
}

TEST(Clipping, CompactionDropsVanishingAndNegativeValues) {
  rt::Array<float, tes::kChainSegments> v;
  const float in[] = {0.5f, 0, -0.1f, 0.3f, 0.0000001f, 2.0f};
  for (int k = 0; k < 6; ++k) v(k + 1) = in[k];
  std::int32_t n = 6;
  EXPECT_EQ(tes::Bknzfc(v, n), 3);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(v(1), 0.5f);
  EXPECT_EQ(v(2), 0.3f);
  EXPECT_EQ(v(3), 2.0f);
  n = 0;
  EXPECT_EQ(tes::Bknzfc(v, n), 0);
}

class Bars : public DrawTest {};

TEST_F(Bars, PolylineDrawnSegmentBySegmentInsideTheWindow) {
  window(0, 10, 0, 10);
  const float x[] = {-5, 5, 5, 20}, y[] = {5, 5, 20, 20};
  const auto r = drawn([&] { tes::Bknzfl(x, y, 4); });
  // Two segments remain: (0, 5)-(5, 5) and (5, 5)-(5, 10); the third lies above.
  std::vector<std::vector<double>> pts;
  for (const Record& rec : r)
    if (rec.op == 4 || rec.op == 6) pts.push_back(rec.v);
  ASSERT_EQ(pts.size(), 4u);
  EXPECT_EQ(pts[0], (std::vector<double>{0, 5}));
  EXPECT_EQ(pts[1], (std::vector<double>{5, 5}));
  EXPECT_EQ(pts[2], (std::vector<double>{5, 5}));
  EXPECT_EQ(pts[3], (std::vector<double>{5, 10}));
}

// A shape-6 position (a 0.5, b 0.4) placed in plane 2 at (0, 0.25, 0.5).
void stirrup() {
  tes::fundih.JOBI(60) = 1;
  tes::fundih.JOBI(61) = 1;
  bokbew.PSC(1, 1) = 6;
  bokbew.PSR(1, 5) = 0.5f;
  bokbew.PSR(1, 6) = 0.4f;
  bokbew.PLC(1, 1) = 1;
  bokbew.PLC(1, 2) = 2;
  bokbew.PLC(1, 3) = 1;
  bokbew.PLR(1, 1) = 0;
  bokbew.PLR(1, 2) = 0.25f;
  bokbew.PLR(1, 3) = 0.5f;
}

TEST_F(Bars, CrossingPointsOfAStirrup) {
  stirrup();
  tes::DrawLine u, v;
  std::int32_t n = -1;
  tes::Bknzfd(1, 1, 0.3f, u, v, n);
  ASSERT_EQ(n, 2);
  EXPECT_NEAR(u(1), 0, 1e-7);
  EXPECT_NEAR(v(1), 0.25, 1e-6);
  EXPECT_NEAR(u(2), 0, 1e-7);
  EXPECT_NEAR(v(2), -0.25, 1e-6);
  // A vertex on the cut gives no crossing point.
  tes::Bknzfd(1, 1, 0.1f, u, v, n);
  EXPECT_EQ(n, 0);
  // The placement's own plane has no crossing points.
  tes::Bknzfd(1, 2, 0.0f, u, v, n);
  EXPECT_EQ(n, 0);
  // The section along x (y = 0) cuts the bottom leg at z 0.5, then the top leg at z 0.1.
  tes::Bknzfd(1, 3, 0.0f, u, v, n);
  ASSERT_EQ(n, 2);
  EXPECT_NEAR(u(1), 0, 1e-7);
  EXPECT_NEAR(v(1), 0.5, 1e-6);
  EXPECT_NEAR(v(2), 0.1, 1e-6);
}

TEST_F(Bars, ChoiceOfThePlacementsDrawn) {
  struct C {
    int word, mark;
    bool in_plane, crossing;
  };
  for (const C& c : {C{0, 6, false, false}, C{256 + 512, 6, false, false}, C{32, 6, false, false},
                     C{32 + 256, 0, true, false}, C{32 + 512, 0, false, true}, C{64 + 256 + 512, 2, false, true},
                     C{64 + 256 + 512, 4, true, false}, C{64 + 256 + 512, 6, true, true}}) {
    tes::fundih.JOBI(50) = c.word;
    tes::boka.PLN(1) = static_cast<std::uint8_t>(c.mark);
    EXPECT_EQ(tes::Bknzfi(1, 1), c.in_plane) << c.word << " " << c.mark;
    EXPECT_EQ(tes::Bknzfi(0, 1), c.crossing) << c.word << " " << c.mark;
  }
  tes::fundih.JOBI(50) = 32;
  EXPECT_TRUE(tes::Bknzfi(7, 1));
}

TEST_F(Bars, CirclesOutsideTheCellAreSkipped) {
  // Five stirrups 0.5 m apart along x, crossing the plan's cut: in a window that holds only
  // the first two, the plan gets the two circles of each of them.
  stirrup();
  bokbew.PLC(1, 3) = 5;
  bokbew.PLR(1, 4) = 0.5f;
  bokbew.PSR(1, 4) = 0.012f;
  tes::fundih.JOBI(50) = 32 + 512;
  tes::fundih.JOBR(54) = 0.3f;
  window(0, 100, 0, 100);
  const auto r = drawn([] { tes::BKNZF2(1, 100.0f, 1, 10.0f, 50.0f); });
  std::vector<Record> circles;
  for (const Record& rec : r)
    if (rec.op == 15) circles.push_back(rec);
  ASSERT_EQ(circles.size(), 4u);
  for (const Record& c : circles) {
    ASSERT_EQ(c.v.size(), 8u);
    EXPECT_EQ(c.v[0], 30.0);
    EXPECT_NEAR(c.v[3], 0.6, 1e-6);
    EXPECT_EQ(c.v[3], c.v[4]);
    EXPECT_NEAR(c.v[6], 6.27, 1e-6);
    EXPECT_TRUE(c.v[1] >= 0 && c.v[1] <= 100 && c.v[2] >= 0 && c.v[2] <= 100);
  }
  // Bar 1 at x 10 and bar 2 at x 60 (y 25 and 75); bar 3 at x 110 lies outside.
  EXPECT_NEAR(circles[0].v[1], 10, 1e-4);
  EXPECT_NEAR(circles[0].v[2], 25, 1e-4);
  EXPECT_NEAR(circles[1].v[1], 60, 1e-4);
  EXPECT_NEAR(circles[1].v[2], 25, 1e-4);
  EXPECT_NEAR(circles[2].v[1], 10, 1e-4);
  EXPECT_NEAR(circles[2].v[2], 75, 1e-4);
  // With bit 256 only the start records, no bar in the plan's plane.
  tes::fundih.JOBI(50) = 32 + 256;
  for (const Record& rec : drawn([] { tes::BKNZF2(1, 100.0f, 1, 10.0f, 50.0f); }))
    EXPECT_TRUE(rec.op != 15 && rec.op != 4 && rec.op != 6) << rec.op;
}

TEST_F(Bars, InPlaneBarClippedToTheCellAndEdgewiseStirrups) {
  // A straight 3 m bar in plane 3 at x -1, z 0.2 in the section along x, drawn at scale 50
  // from (100, 100) in the cell x 60 to 160: only the part inside remains.
  // A kind-6 placement of a 0.4 m wide stirrup in plane 2, seen edgewise.
  job("JOBI(50) = 288\nJOBI(60) = 2 2\n"
      "PSC(1,1) = 1\nPSR(1,5) = 3\nPLC(1,1) = 1 3 1\nPLR(1,1) = -1 0 0.2\n"
      "PSC(2,1) = 6\nPSR(2,2) = 0.4\nPLC(2,1) = 2 2 1 6\nPLR(2,1) = 0.5 0 0.5\n");
  window(60, 160, 0, 200);
  std::vector<std::vector<double>> pts;
  for (const Record& rec : drawn([] { tes::BKNZF2(3, 50.0f, 1, 100.0f, 100.0f); }))
    if (rec.op == 4 || rec.op == 6) pts.push_back(rec.v);
  ASSERT_EQ(pts.size(), 4u);
  EXPECT_EQ(pts[0], (std::vector<double>{60, 90}));
  EXPECT_EQ(pts[1], (std::vector<double>{160, 90}));
  EXPECT_EQ(pts[2], (std::vector<double>{125, 75}));
  EXPECT_EQ(pts[3], (std::vector<double>{125, 95}));
}

TEST_F(Bars, PlacementWithoutAPositionIsSkipped) {
  stirrup();
  tes::fundih.JOBI(50) = 32 + 256 + 512;
  window(0, 100, 0, 100);
  bokbew.PLC(1, 1) = 2;  // past the job's one position
  for (const Record& rec : drawn([] {
         tes::BKNZF2(1, 100.0f, 1, 10.0f, 50.0f);
         tes::BKNZF2(2, 100.0f, 1, 10.0f, 50.0f);
       }))
    EXPECT_TRUE(rec.op != 15 && rec.op != 4 && rec.op != 6) << rec.op;
}

}  // namespace
}  // namespace drawtest
