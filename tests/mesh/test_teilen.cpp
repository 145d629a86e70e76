// Placement operations: graded columns, rows along edges, rows through points, graded
// rows.
#include <algorithm>
#include <cmath>

#include "groundwater/mesh/mesh_work.h"
#include "mesh_fixture.h"

namespace meshtest {
namespace {

using tes::aqvocm;

class Placement : public MeshTest {
 protected:
  void teilen(std::int32_t op, std::int32_t kind, float x1, float y1, float x2, float y2, float step,
              std::int32_t id = 0, std::int32_t pos = 0, std::int32_t count = 0, bool shared = false) {
    float xmin = -1e6f, xmax = 1e6f, ymin = 0, ymax = 0;
    tes::Teilen(op, kind, id, pos, count, x1, y1, x2, y2, step, xmin, xmax, ymin, ymax, shared);
  }
  static std::vector<float> columns() {
    std::vector<float> v;
    for (int c = 0; c <= aqvocm.NX; ++c) v.push_back(xc(c));
    return v;
  }
  static std::vector<float> column_rows(int c) {
    std::vector<float> v;
    for (int r = 0; r <= aqvocm.NY; ++r) v.push_back(yn(r, c));
    return v;
  }
  static void expect_near_all(const std::vector<float>& got, const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4) << i;
  }
  static void edge(int p, float x1, float y1, float x2, float y2, int id) {
    aqvocm.SEGX1(p) = x1;
    aqvocm.SEGY1(p) = y1;
    aqvocm.SEGX2(p) = x2;
    aqvocm.SEGY2(p) = y2;
    aqvocm.SEGTAG(p) = id;
  }
};

TEST_F(Placement, GradedColumnsLeftOfAnEnd) {
  set_mesh({0, 1000}, {{0, 0}, {100, 100}});
  teilen(tes::kColumnsLeft, 1, 500, 50, 0, 0, 100);
  ASSERT_EQ(aqvocm.STATE, 0);
  expect_near_all(columns(), {0, 388.48, 488.48, 498.48, 499.48, 499.98, 500, 1000});
}

TEST_F(Placement, AnExistingColumnInterruptsTheSeries) {
  set_mesh({0, 499, 1000}, {{0, 0, 0}, {100, 100, 100}});
  teilen(tes::kColumnsLeft, 1, 500, 50, 0, 0, 100);
  ASSERT_EQ(aqvocm.STATE, 0);
  expect_near_all(columns(), {0, 389, 489, 499, 499.48, 499.98, 500, 1000});
}

TEST_F(Placement, GradedColumnsRightOfAnEndAndKinds) {
  struct Case {
    const char* why;
    std::int32_t kind;
    bool shared;
    std::vector<double> want;
  } cases[] = {
      {"kind 2 has no 0.02 offset", 2, false, {0, 500, 500.5, 501.5, 511.5, 611.5, 1000}},
      {"kind 1 right", 1, false, {0, 500, 500.02, 500.52, 501.52, 511.52, 611.52, 1000}},
      {"kind 7 gets only its column", 7, false, {0, 500, 1000}},
      {"a shared band end gets only its column", 1, true, {0, 500, 1000}},
  };
  for (const Case& c : cases) {
    fresh();
    set_mesh({0, 1000}, {{0, 0}, {100, 100}});
    teilen(tes::kColumnsRight, c.kind, 500, 50, 0, 0, 100, 0, 0, 0, c.shared);
    EXPECT_EQ(aqvocm.STATE, 0) << c.why;
    expect_near_all(columns(), c.want);
  }
}

TEST_F(Placement, SeriesReachingColumnZeroSucceeds) {
  // The end lies 5 inside column 0: 4.98, 4.48, 3.48 fit, 10 and 100 would lie beyond it.
  set_mesh({0, 1000}, {{0, 0}, {100, 100}});
  teilen(tes::kColumnsLeft, 1, 5, 50, 0, 0, 100);
  EXPECT_EQ(aqvocm.STATE, 0);
  EXPECT_TRUE(boxes->calls().empty());
  expect_near_all(columns(), {0, 3.48, 4.48, 4.98, 5, 1000});
}

TEST_F(Placement, GradedRowsBelowAGapOfThree) {
  set_mesh({0, 10}, {{0, 0}, {7, 7}, {10, 10}, {20, 20}});
  teilen(tes::kRowsBelow, 2, 0, 10, 10, 10, 100);
  ASSERT_EQ(aqvocm.STATE, 0);
  expect_near_all(column_rows(0), {0, 7, 8.5, 9.5, 10, 20});
  expect_near_all(column_rows(1), {0, 7, 8.5, 9.5, 10, 20});
}

TEST_F(Placement, GradedRowsAboveTakeTheSmallerGap) {
  // Gap above 4 at column 0 and 2 at column 1: offsets 0.5 and 1 fit at column 1 only up
  // to 1 (0.5 + 1 = 1.5 leaves 0.5).
  set_mesh({0, 10}, {{0, 0}, {10, 10}, {14, 12}});
  teilen(tes::kRowsAbove, 2, 0, 10, 10, 10, 100);
  ASSERT_EQ(aqvocm.STATE, 0);
  expect_near_all(column_rows(1), {0, 10, 10.5, 11.5, 12});
  expect_near_all(column_rows(0), {0, 10, 11, 13, 14});
}

TEST_F(Placement, EdgeRowsPlaceNothing) {
  // A point on row 0 gets no graded rows below, on the top row none above.
  set_mesh({0, 10}, {{0, 0}, {10, 10}});
  teilen(tes::kRowsBelow, 6, 0, 0, 0, 0, 100);
  teilen(tes::kRowsAbove, 6, 10, 10, 10, 10, 100);
  EXPECT_EQ(aqvocm.STATE, 0);
  EXPECT_EQ(aqvocm.NY, 1);
}

TEST_F(Placement, RowReusedByOperationFourTakesGradedRowsAbove) {
  set_mesh({0, 10}, {{0, 0}, {10, 10}});
  // A point 0.00005 above an existing row reuses it: no new row.
  teilen(tes::kRowsThrough, 6, 0, 5, 0, 5, 100, 601);
  ASSERT_EQ(aqvocm.NY, 2);
  teilen(tes::kRowsThrough, 6, 0, 5.00005f, 0, 5.00005f, 100, 602);
  ASSERT_EQ(aqvocm.STATE, 0);
  EXPECT_EQ(aqvocm.NY, 2);
  // Graded rows above the reused row (not exactly at 5.00005) are placed.
  teilen(tes::kRowsAbove, 6, 0, 5.00005f, 0, 5.00005f, 100);
  EXPECT_EQ(aqvocm.STATE, 0);
  expect_near_all(column_rows(0), {0, 5, 5.5, 6.5, 10});
}

TEST_F(Placement, RowThroughAPointIsFlatAtItsColumnAndProportionalBeside) {
  set_mesh({0, 10, 20}, {{0, 0, 0}, {10, 20, 40}});
  teilen(tes::kRowsThrough, 6, 10, 5, 10, 5, 100, 601);
  ASSERT_EQ(aqvocm.STATE, 0);
  expect_near_all({yn(1, 0), yn(1, 1), yn(1, 2)}, {2.5, 5, 10});
}

TEST_F(Placement, RowThroughFailures) {
  struct Case {
    const char* why;
    float x, y;
    std::int32_t id;
    const char* text;
  } cases[] = {
      {"end not a column", 3, 5, 601, "427-427"},
      {"point on no interval (below row 0)", 10, -1, 701, "588-588"},
  };
  for (const Case& c : cases) {
    fresh();
    set_mesh({0, 10}, {{0, 0}, {10, 10}});
    teilen(tes::kRowsThrough, 6, c.x, c.y, c.x, c.y, 100, c.id);
    EXPECT_EQ(aqvocm.STATE, tes::kMeshErrPlacement) << c.why;
    EXPECT_EQ(box_ranges(*boxes), std::vector<std::string>{c.text}) << c.why;
  }
}

TEST_F(Placement, SeparationEndsAtSurveyNorthings) {
  // A vertical band between columns 1 and 2 whose rows fall between the same pair: the
  // row lying between them at column 1 ends up below the band's lower row at column 2
  // and is lifted; at y = 5,000,000 a raise of 0.01 vanishes in float, yet the step ends.
  const float y0 = 5000000.f;
  set_mesh({0, 10, 11, 20}, {{y0, y0, y0, y0}, {y0 + 6, y0 + 6, y0 + 2, y0 + 2}, {y0 + 40, y0 + 40, y0 + 40, y0 + 40}});
  teilen(tes::kRowsThrough, 1, 10, y0 + 4, 11, y0 + 30, 100, 101);
  ASSERT_EQ(aqvocm.STATE, 0);
  for (int c = 1; c <= 2; ++c)
    for (int r = 1; r <= aqvocm.NY; ++r) EXPECT_GT(yn(r, c), yn(r - 1, c)) << r << "," << c;
}

TEST_F(Placement, EdgeRowFollowsTheEdgeAndKeepsTheFractionBeside) {
  set_mesh({0, 10, 20, 30}, {{0, 0, 0, 0}, {40, 40, 80, 80}});
  edge(1, 10, 10, 20, 30, 201);
  teilen(tes::kRowAlongEdge, 0, 10, 10, 20, 30, 100, 201, 1, 1);
  ASSERT_EQ(aqvocm.STATE, 0);
  ASSERT_EQ(aqvocm.NY, 2);
  EXPECT_EQ(yn(1, 1), 10.f);
  EXPECT_EQ(yn(1, 2), 30.f);
  EXPECT_NEAR(yn(1, 0), 10, 1e-4);  // fraction 1/4 of 0..40
  EXPECT_NEAR(yn(1, 3), 30, 1e-4);  // fraction 3/8 of 0..80
}

TEST_F(Placement, JoinedEdgesShareOneRow) {
  set_mesh({0, 10, 20, 30, 40}, {{0, 0, 0, 0, 0}, {100, 100, 100, 100, 100}});
  edge(1, 10, 20, 20, 30, 501);
  edge(2, 20, 30, 30, 25, 502);
  teilen(tes::kRowAlongEdge, 0, 10, 20, 20, 30, 100, 501, 1, 2);
  ASSERT_EQ(aqvocm.STATE, 0);
  EXPECT_EQ(aqvocm.SEGTAG(2), 0);  // laid with the first
  EXPECT_EQ(yn(1, 3), 25.f);
  std::int32_t ny = aqvocm.NY;
  teilen(tes::kRowAlongEdge, 0, 20, 30, 30, 25, 100, aqvocm.SEGTAG(2), 2, 2);
  EXPECT_EQ(aqvocm.NY, ny);  // its own turn does nothing
  EXPECT_EQ(aqvocm.STATE, 0);
}

TEST_F(Placement, SecondEdgeFromTheSameStartFails) {
  set_mesh({0, 10, 20, 30}, {{0, 0, 0, 0}, {100, 100, 100, 100}});
  edge(1, 10, 20, 20, 30, 501);
  edge(2, 10, 20, 30, 60, 502);
  teilen(tes::kRowAlongEdge, 0, 10, 20, 20, 30, 100, 501, 1, 2);
  ASSERT_EQ(aqvocm.STATE, 0);
  teilen(tes::kRowAlongEdge, 0, 10, 20, 30, 60, 100, 502, 2, 2);
  EXPECT_EQ(aqvocm.STATE, tes::kMeshErrPlacement);
  EXPECT_EQ(box_ranges(*boxes), std::vector<std::string>{"586-586"});
}

TEST_F(Placement, EdgeRowFailures) {
  struct Case {
    const char* why;
    float x1, y1, x2, y2;
    std::int32_t id;
    const char* text;
  } cases[] = {
      {"end not a column", 5, 20, 20, 30, 203, "425-425"},
      {"both ends on one column", 10, 20, 10, 30, 203, "583-583"},
      {"start on row 0", 10, 0, 20, 30, 203, "583-583"},
      {"start on the top row", 10, 100, 20, 30, 101, "582-582"},
  };
  for (const Case& c : cases) {
    fresh();
    set_mesh({0, 10, 20, 30}, {{0, 0, 0, 0}, {100, 100, 100, 100}});
    edge(1, c.x1, c.y1, c.x2, c.y2, c.id);
    teilen(tes::kRowAlongEdge, 0, c.x1, c.y1, c.x2, c.y2, 100, c.id, 1, 1);
    EXPECT_EQ(aqvocm.STATE, tes::kMeshErrPlacement) << c.why;
    EXPECT_EQ(box_ranges(*boxes), std::vector<std::string>{c.text}) << c.why;
  }
}

TEST_F(Placement, LaterEdgeBoundsTheExtension) {
  // Left of the edge a later edge runs at y 30 between the new row and its upper
  // neighbour (200, 100): the proportion is taken between the later edge and row 0
  // (without it the row would run at 40 there).
  set_mesh({0, 10, 20, 30}, {{0, 0, 0, 0}, {200, 200, 100, 100}});
  edge(1, 20, 20, 30, 20, 201);
  edge(2, 0, 30, 20, 30, 202);
  teilen(tes::kRowAlongEdge, 0, 20, 20, 30, 20, 100, 201, 1, 2);
  ASSERT_EQ(aqvocm.STATE, 0);
  EXPECT_NEAR(yn(1, 1), 20, 1e-4);  // t = 20/30 at column 2, kept between 0 and 30
  EXPECT_NEAR(yn(1, 0), 20, 1e-4);
}

TEST_F(Placement, CrossingListIsStrictOnTheLeftAndInclusiveOnTheRight) {
  // A later edge starting exactly at column 1 (x 10): left of the first edge, at column 1
  // it is no crossing (x1 < x(m) strict), so the fraction stays that of rows 0 and 100.
  set_mesh({0, 10, 20, 30}, {{0, 0, 0, 0}, {200, 100, 100, 100}});
  edge(1, 20, 50, 30, 50, 201);
  edge(2, 10, 60, 30, 60, 202);
  teilen(tes::kRowAlongEdge, 0, 20, 50, 30, 50, 100, 201, 1, 2);
  ASSERT_EQ(aqvocm.STATE, 0);
  // Column 2 -> 1: edge 2 spans x 20 (10 < 20 <= 30) and bounds above: t = 50/60.
  EXPECT_NEAR(yn(1, 1), 50, 1e-4);
  // Column 1 -> 0: x 10 is not inside (10 < 10 fails): t = 50/100 at column 1, between
  // 0 and 200 at column 0.
  EXPECT_NEAR(yn(1, 0), 100, 1e-4);

  // Right extension from a first edge ending at column 1: the later edge starting at x 10
  // counts there (10 <= 10) and bounds the row above.
  fresh();
  set_mesh({0, 10, 20, 30}, {{0, 0, 0, 0}, {100, 100, 200, 200}});
  edge(1, 0, 40, 10, 40, 201);
  edge(2, 10, 50, 30, 50, 202);
  teilen(tes::kRowAlongEdge, 0, 0, 40, 10, 40, 100, 201, 1, 2);
  ASSERT_EQ(aqvocm.STATE, 0);
  EXPECT_NEAR(yn(1, 2), 40, 1e-4);  // t = 40/50 between 0 and the later edge
}

}  // namespace
}  // namespace meshtest
