// Pocket footings (kind 2) and block footings (kind 3) through the driver: the bar marks of the
// wall pairs, the ring bars and the vertical wall bars, with their rows and shapes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "driver_fixture.h"

namespace driver_test {
namespace {

using Pockets = DriverTest;

// Example A's plate with a pocket: walls 0.2 m thick, 0.9 x 0.9 m outside, standing 0.5 m on
// the plate (kind 2), 0.6 m deep, cover 3 cm.
Footing pocket(float kind) {
  Footing f = example_a();
  f.BGV(18) = kind;
  f.BGV(19) = 0.5f;
  f.BGV(20) = 0.6f;
  f.BGV(21) = f.BGV(22) = 0.9f;
  for (long k = 23; k <= 26; ++k) f.BGV(k) = 0.2f;
  f.BGV(36) = 0.03f;
  f.BGV(37) = f.BGV(38) = 0.5f;
  f.BV(54) = 4.0f;  // vertical bars
  f.BV(55) = 2.0f;
  f.BV(56) = 3.0f;  // horizontal bars of wall pair 1
  f.BV(57) = 1.0f;
  return f;
}

struct Mark {
  long rows = 0;
  std::vector<float> angles, x;
  std::size_t shape_values = 0;
  float code = 0;
};

std::map<long, Mark> marks_of(const DriverTest::Run& r) {
  std::map<long, Mark> m;
  for (long k = 1; k <= r.rows(); ++k) {
    Mark& mk = m[long(r.row(k, 1))];
    ++mk.rows;
    mk.angles.push_back(r.row(k, 7));
    mk.x.push_back(r.row(k, 4));
  }
  for (auto& [mark, mk] : m) {
    mk.shape_values = std::size_t(r.FU5(mark + 1) - r.FU5(mark));
    mk.code = r.FU6(long(r.FU5(mark)) + 1);
  }
  return m;
}

TEST_F(Pockets, PocketFootingWithoutRingBars) {
  const Run r = run(pocket(2.0f));
  ASSERT_EQ(r.status, 0) << (boxes().empty() ? "" : boxes().front());
  const auto m = marks_of(r);
  ASSERT_EQ(m.size(), 8u) << "2 plate marks, 2 wall pairs, 4 walls of vertical bars";
  // Wall pair 1: three rows (wall, centre, wall) sharing value 4, angle 0, bent bar of 11 values.
  const Mark& p1 = m.at(3);
  EXPECT_EQ(p1.rows, 3);
  EXPECT_EQ(p1.x[0], p1.x[1]);
  EXPECT_EQ(p1.x[1], p1.x[2]);
  EXPECT_EQ(p1.angles[0], 0.0f);
  EXPECT_EQ(p1.shape_values, 11u);
  EXPECT_EQ(p1.code, 105.0f);
  // 6 mm bars, 6 of them: half a pair's bars on each wall, 10 x 12.2 cm / 2 cut to 0.5 mm (12.2
  // as a float lies just below, so 60.5), one bar in the centre; the level 10 half(107 - 0.3)
  // less leg 1 (970).
  expect_rows(r, 7,
              {{3, 3, 60.5f, 710, 590, 95, 0, 0}, {3, 1, 250, 710, 1000, 95, 0, 0}, {3, 3, 60.5f, 710, 1285, 95, 0, 0}});
  // Wall pair 2: one row across, angle pi/2.
  const Mark& p2 = m.at(4);
  EXPECT_EQ(p2.rows, 1);
  EXPECT_NEAR(p2.angles[0], kHalfPi, 1e-5);
  EXPECT_EQ(p2.shape_values, 11u);
  // The vertical bars: sides 1 and 3 at angle 0, sides 2 and 4 at pi/2, hooks or bends.
  for (long mk = 5; mk <= 8; ++mk) {
    SCOPED_TRACE(mk);
    const Mark& v = m.at(mk);
    EXPECT_GE(v.rows, 1);
    EXPECT_NEAR(v.angles[0], mk <= 6 ? 0.0f : kHalfPi, 1e-5);
    EXPECT_TRUE((v.code == 102.0f && v.shape_values == 6u) || (v.code == 103.0f && v.shape_values == 9u)) << v.code;
  }
  // The level value grew by the horizontal bars of pair 1.
  EXPECT_GT(r.BV(46), 74.0f);
}

TEST_F(Pockets, PocketFootingWithRingBars) {
  Footing f = pocket(2.0f);
  f.BV(50) = 3.0f;  // the second wall pair's own requirement: second switch on
  f.BV(52) = 2.0f;
  const Run r = run(f);
  ASSERT_EQ(r.status, 0) << (boxes().empty() ? "" : boxes().front());
  const auto m = marks_of(r);
  ASSERT_EQ(m.size(), 10u) << "the two ring marks come between the wall pairs and the walls";
  for (long mk = 5; mk <= 6; ++mk) {
    SCOPED_TRACE(mk);
    const Mark& ring = m.at(mk);
    EXPECT_GE(ring.rows, 2);
    EXPECT_LE(ring.rows, 4);
    EXPECT_EQ(ring.shape_values, 12u);
    EXPECT_EQ(ring.code, 105.0f);
    for (float a : ring.angles) EXPECT_NEAR(a, kHalfPi, 1e-5);
  }
}

TEST_F(Pockets, BlockFootingWithRecessedPocket) {
  const Run r = run(pocket(3.0f));
  ASSERT_EQ(r.status, 0) << (boxes().empty() ? "" : boxes().front());
  const auto m = marks_of(r);
  ASSERT_EQ(m.size(), 6u) << "2 plate marks, 2 wall pairs, the walls of sides 1 and 2";
  EXPECT_EQ(m.at(3).rows, 1);
  EXPECT_EQ(m.at(4).rows, 1);
  EXPECT_EQ(m.at(5).rows, 1) << "main row alone";
  EXPECT_EQ(m.at(6).rows, 1);
  EXPECT_EQ(m.at(5).angles[0], 0.0f);
  EXPECT_NEAR(m.at(6).angles[0], kHalfPi, 1e-5);
}

// A wall pair without a bar: a message names it and the design goes on without it, its
// ring bars and the walls' vertical bars.
TEST_F(Pockets, FailedWallBarChoiceLaysNothingOfIt) {
  tes::boka.SETR(14) = 2;  // at most 2 bars: 3 cm2 with hooks that do not fit
  tes::boka.SETR(13) = 2;
  Footing f = pocket(2.0f);
  f.BV(56) = 60.0f;
  const Run r = run(f);
  ASSERT_EQ(r.status, 0);
  ASSERT_FALSE(boxes().empty());
  EXPECT_NE(boxes()[0].find("Wandpaar 1"), std::string::npos) << boxes()[0];
  EXPECT_EQ(marks_of(r).size(), 2u) << "the plates only";
}

}  // namespace
}  // namespace driver_test
