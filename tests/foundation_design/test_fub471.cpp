// FUB471: the bar choice of both modes, its limits and the ends of its search.
#include <gtest/gtest.h>

#include "design_fixture.h"

namespace {

struct Choice {
  float diameter = -1.0f, count = -1.0f;
  float dmin, dmax;
};

Choice choose(float areq, float dmin, float dmax, float nmin, float nmax, float hook, float width, float mode,
              float step, float factor) {
  Choice c{-1.0f, -1.0f, dmin, dmax};
  tes::FUB471(c.diameter, c.count, areq, c.dmin, c.dmax, nmin, nmax, hook, width, mode, step, factor);
  return c;
}

struct Case {
  float areq, dmin, dmax, nmin, nmax, hook, width, mode, step, factor;
  float diameter, count;
  const char* why;
};

TEST(Fub471, ChoosesOnTheReferenceList) {
  design_test::load_reference_list();
  // Reference list: 6, 8, 10, 12, 14, 16, 20, 25, 28 mm; 0.28 ... 6.16 cm2.
  const Case cases[] = {
      {0.0f, 6, 28, 2, 20, 800, 100, 0, 2, 2, 6, 2, "nothing required: the start bar and the minimum count"},
      {4.0f, 6, 28, 2, 20, 800, 100, 0, 2, 2, 12, 2, "mode 0: the smallest diameter enough with 2 (2 x 2 x 1.13)"},
      {4.52f, 6, 28, 2, 20, 800, 100, 0, 2, 2, 12, 2, "count x area exactly equal is enough"},
      {30.0f, 6, 16, 2, 20, 800, 100, 0, 2, 2, 16, 8, "mode 0: the count rises by 2 at 16 mm until 8 are enough"},
      {10.0f, 6, 14, 2, 40, 800, 100, 0, 10, 1, 12, 12,
       "mode 0: 12 bars at 14 mm, then from the start bar again: 12 mm is enough with 12"},
      {30.0f, 6, 16, 2, 6, 800, 100, 0, 2, 2, 0, 0, "mode 0: the count limit reached at the largest bar"},
      {1.0f, 20, 28, 2, 20, 100, 100, 0, 2, 1, 0, 0, "mode 0: hook 9 d = 180 mm never fits, 2 more exceed 20"},
      {1.0f, 16, 28, 2, 20, 96, 100, 0, 2, 1, 16, 2, "hook 6 d = 96 mm of 16 mm fits exactly"},
      {4.0f * 1.13f, 12, 12, 1, 40, 800, 100, 1, 1, 1, 12, 5, "mode 1: exactly 4 x a1 gives 5 bars"},
      {4.0f, 12, 12, 6, 40, 800, 100, 1, 1, 1, 12, 6, "mode 1: raised to the minimum count"},
      {30.0f, 12, 12, 1, 10, 800, 100, 1, 1, 1, 0, 0, "mode 1: capped at the maximum count at Dmax: fails"},
      {5.0f, 12, 12, 1, 40, 800, 10, 1, 1, 1, 16, 3,
       "mode 1: 3 bars fit across 10 cm; the count step goes on past Dmax to 16 mm"},
      {1.0f, 20, 28, 2, 40, 100, 100, 1, 1, 1, 0, 0,
       "mode 1: the hook remedy comes back to (20 mm, 2 bars): the search ends as a failure"},
      {0.0f, 30, 12, 2, 20, 800, 100, 0, 2, 1, 0, 0, "no bar reaches the minimum diameter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const Choice r = choose(c.areq, c.dmin, c.dmax, c.nmin, c.nmax, c.hook, c.width, c.mode, c.step, c.factor);
    EXPECT_EQ(r.diameter, c.diameter);
    EXPECT_EQ(r.count, c.count);
  }
}

// The limits come back clamped to the table, for the driver's later calls.
TEST(Fub471, WritesTheClampedLimitsBack) {
  design_test::load_reference_list();
  Choice r = choose(0, 4, 40, 2, 20, 800, 100, 0, 2, 1);
  EXPECT_EQ(r.dmin, 6.0f);
  EXPECT_EQ(r.dmax, 28.0f);
  EXPECT_EQ(r.diameter, 6.0f);
  r = choose(0, 20, 12, 2, 20, 800, 100, 0, 2, 1);
  EXPECT_EQ(r.dmax, 20.0f) << "a minimum above the maximum raises the maximum";
  EXPECT_EQ(r.diameter, 20.0f);
  r = choose(0, 30, 12, 2, 20, 800, 100, 0, 2, 1);
  EXPECT_EQ(r.dmin, 30.0f);
  EXPECT_EQ(r.dmax, 30.0f);
}

// The fitting count across the width decides whether the count follows from the area.
TEST(Fub471, FittingCountAcrossTheWidth) {
  float d = 0, n = 0;
  // 16 mm over 100 cm: pitch 3.6 cm, 28 bars fit (28 x 2.01 = 56.28 > 56): 28 bars.
  design_test::load_bars({{16, 2.01f}});
  float dmin = 16, dmax = 16;
  tes::FUB471(d, n, 56.0f, dmin, dmax, 1, 40, 800, 100, 1, 1, 1);
  EXPECT_EQ(d, 16.0f);
  EXPECT_EQ(n, 28.0f);
  // One bar more area than 28 bars give: the count stays the minimum, and there is no next bar.
  tes::FUB471(d, n, 56.3f, dmin, dmax, 1, 40, 800, 100, 1, 1, 1);
  EXPECT_EQ(d, 0.0f);
  EXPECT_EQ(n, 0.0f);
  // 25 mm over 100 cm: pitch 5.0 cm, 20 bars fit (98.2 cm2).
  design_test::load_bars({{25, 4.91f}});
  dmin = 25, dmax = 25;
  tes::FUB471(d, n, 98.0f, dmin, dmax, 1, 40, 800, 100, 1, 1, 1);
  EXPECT_EQ(n, 20.0f);
  tes::FUB471(d, n, 98.3f, dmin, dmax, 1, 40, 800, 100, 1, 1, 1);
  EXPECT_EQ(n, 0.0f);
}

}  // namespace
