// The rules the chapters apply to a value: borehole entry aids and checks, equal triangle
// corners, the plot's end time and the snapping of sections to the mesh lines.
#include <gtest/gtest.h>

#include <cstdint>

#include "groundwater/aqvo1/chapters.h"
#include "incl/aqvocm.h"

namespace tes {
namespace {

class Rules : public ::testing::Test {
 protected:
  void SetUp() override { aqvocm = Aqvocm{}; }
  void TearDown() override { aqvocm = Aqvocm{}; }
};

TEST_F(Rules, EntryAidsCopyIntoTheNextBorehole) {
  Aqvocm& m = aqvocm;
  struct Case {
    std::int32_t field, b, r;
    float& source;
    float& target;
  };
  const Case cases[] = {
      {kBoreholeX, 2, 0, m.BX(2), m.BX(3)},
      {kBoreholeB, 2, 0, m.BVB(2), m.BVB(3)},
      {kBoreholeY, 2, 0, m.BY(2), m.BY(3)},
      {kBoreholeA, 2, 0, m.BVA(2), m.BVA(3)},
      {kBoreholeTop, 2, 0, m.HT(2, 0), m.HT(3, 0)},
      {kBoreholeBoundary, 2, 4, m.HT(2, 4), m.HT(3, 4)},
      // The last borehole writes into the spare slot behind it.
      {kBoreholeX, 50, 0, m.BX(50), m.BX(51)},
      {kBoreholeBoundary, 50, 10, m.HT(50, 10), m.HT(51, 10)},
  };
  float v = 1.25f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field * 1000 + c.b);
    c.source = v;
    c.target = -1.0f;
    borehole_entry_aid(c.b, c.field, c.r);
    EXPECT_EQ(c.target, v);
    v += 1.0f;
  }
  // Only the one value moves: the other boundaries of borehole 3 stay as they were.
  EXPECT_EQ(m.HT(3, 3), 0.0f);
  EXPECT_EQ(m.HT(3, 5), 0.0f);
  // The name field has no aid.
  m.BNAME(4) = "B4";
  borehole_entry_aid(4, 2, 0);
  EXPECT_TRUE(m.BNAME(5).view().find_first_not_of(' ') == std::string_view::npos);
}

TEST_F(Rules, BoreholeChecks) {
  Aqvocm& m = aqvocm;
  struct Case {
    const char* why;
    std::int32_t ianf;
    float a, b;         // BVA(1), BVB(1)
    float upper, lower;  // HT(1, 1), HT(1, 2)
    std::int32_t field, r, message;
  };
  const Case cases[] = {
      {"value b deeper than a is refused", kYes, 2.0f, 2.5f, 0, 0, kBoreholeB, 0, 51},
      {"value b equal to a passes", kYes, 2.0f, 2.0f, 0, 0, kBoreholeB, 0, 0},
      {"value b not given: no test", kNo, 2.0f, 2.5f, 0, 0, kBoreholeB, 0, 0},
      {"value b tested only after its own field", kYes, 2.0f, 2.5f, 0, 0, kBoreholeA, 0, 0},
      {"a boundary above the one before it", kNo, 0, 0, 4.0f, 3.0f, kBoreholeBoundary, 2, 55},
      {"equal boundaries pass", kNo, 0, 0, 4.0f, 4.0f, kBoreholeBoundary, 2, 0},
      {"a deeper boundary passes", kNo, 0, 0, 4.0f, 20.0f, kBoreholeBoundary, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    m.IANF = c.ianf;
    m.BVA(1) = c.a;
    m.BVB(1) = c.b;
    m.HT(1, 1) = c.upper;
    m.HT(1, 2) = c.lower;
    EXPECT_EQ(borehole_check(1, c.field, c.r), c.message);
  }
  // Row 1 is tested against the top of the layers.
  m.HT(1, 0) = 2.0f;
  m.HT(1, 1) = 1.5f;
  EXPECT_EQ(borehole_check(1, kBoreholeBoundary, 1), 55);
}

TEST_F(Rules, EqualCorners) {
  struct Case {
    std::int32_t a, b, c, message;
  };
  for (const Case& c : {Case{4, 4, 7, 74}, Case{1, 2, 2, 74}, Case{3, 1, 3, 74}, Case{1, 2, 3, 0}}) {
    aqvocm.TRI1(5) = c.a;
    aqvocm.TRI2(5) = c.b;
    aqvocm.TRI3(5) = c.c;
    EXPECT_EQ(triangle_check(5), c.message) << c.a << c.b << c.c;
  }
}

TEST_F(Rules, PlotEndTime) {
  Aqvocm& m = aqvocm;
  m.TC(1) = 1;
  m.TC(2) = 0;
  m.TC(3) = 30;
  EXPECT_EQ(plot_end_time(), 3630.0);
  m.TC(1) = m.TC(3) = 0;
  EXPECT_EQ(plot_end_time(), 1.0);  // an empty range is widened to 1 s
}

TEST_F(Rules, SectionsSnapToTheNearerLine) {
  Aqvocm& m = aqvocm;
  // Mesh columns at x = 0, 10, 30, 40, 60 (NX 4); rows at y = 0, 5, 25 in column 1 (NY 2).
  m.NX = 4;
  const float xs[] = {0, 10, 30, 40, 60};
  for (int j = 1; j <= 5; ++j) m.XC(j) = xs[j - 1];
  m.NY = 2;
  const float ys[] = {0, 5, 25};
  for (int i = 1; i <= 3; ++i) m.YN(1, i) = ys[i - 1];
  m.YN(2, 2) = 100;  // only column 1 counts for the rows
  const std::int32_t column = m.NY + 1;  // line of column j is column + j
  struct Case {
    const char* why;
    float coordinate;
    std::int32_t direction, line;
  };
  const Case cases[] = {
      {"37.4 lies 2.6 from column 40 and 7.4 from column 30", 37.4f, 2, column + 4},
      {"35.0 is a tie: the first found, column 30, stays", 35.0f, 2, column + 3},
      {"on a column: the distance 0 of the first interval wins", 30.0f, 2, column + 3},
      {"the first column", 0.0f, 2, column + 1},
      {"the last column", 60.0f, 2, column + 5},
      {"beyond the last column: no interval", 60.5f, 2, 0},
      {"below the first column", -0.1f, 2, 0},
      {"rows: 4 lies nearer to row 2 (y 5)", 4.0f, 1, 2},
      {"rows: 14.9 nearer to row 2", 14.9f, 1, 2},
      {"rows: a tie at 15 keeps row 2", 15.0f, 1, 2},
      {"rows: 15.1 goes to row 3", 15.1f, 1, 3},
      {"rows: above the last row", 25.5f, 1, 0},
      {"any direction but 1 is a column", 37.4f, 5, column + 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(section_line(c.coordinate, c.direction), c.line);
  }
}

}  // namespace
}  // namespace tes
