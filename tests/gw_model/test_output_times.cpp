// The time arithmetic of the time control.
#include <gtest/gtest.h>

#include "groundwater/model/gw_model.h"

namespace tes {
namespace {

// Hours are not wrapped into days: 90061 s is 25 * 3600 + 60 + 1, so 25 h, 1 min, 1 s.
TEST(OutputTimesTest, SplitTruncatesEachPart) {
  struct Case {
    float t;
    std::int32_t h, m, s;
  };
  const Case cases[] = {
      {3725.0f, 1, 2, 5},
      {59.9f, 0, 0, 59},     // seconds truncate
      {3599.99f, 0, 59, 59},  // so do minutes and hours
      {3600.0f, 1, 0, 0},
      {0.0f, 0, 0, 0},
      {90061.0f, 25, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    // No case expects -1, so an output that split_time left unset is noticed.
    std::int32_t h = -1, m = -1, s = -1;
    split_time(c.t, h, m, s);
    EXPECT_EQ(h, c.h);
    EXPECT_EQ(m, c.m);
    EXPECT_EQ(s, c.s);
  }
}

// TC(1) to TC(3) hold hours, minutes and seconds of the end time T, TC(4) the mode. In the first
// case T is 3630 s and 3630 div 4 is 907, so the last time is 3628, two seconds before the end. In
// mode 2 the first of four times is 3600 * (1/4)^2 = 225.
TEST(OutputTimesTest, ModesOfTheTimeControl) {
  struct Case {
    const char* why;
    std::int32_t tc[4];
    std::int32_t nz;
    std::vector<float> tz;
  };
  const Case cases[] = {
      {"mode 1: the step is T div NZ in whole seconds", {1, 0, 30, 1}, 4, {907, 1814, 2721, 3628}},
      {"mode 2: T (i/NZ)^2", {1, 0, 0, 2}, 4, {225, 900, 2025, 3600}},
      {"mode 2 with a real quotient", {0, 0, 10, 2}, 3, {static_cast<float>(10.0 / 9.0), static_cast<float>(40.0 / 9.0), 10}},
      {"mode 1, T below NZ gives steps of 0", {0, 0, 3, 1}, 4, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    auto m = std::make_unique<Aqvocm>();
    for (int k = 1; k <= 4; ++k) m->TC(k) = c.tc[k - 1];
    m->NZ = c.nz;
    compute_output_times(*m);
    for (int i = 1; i <= c.nz; ++i) {
      // Exact float comparison: the fractional expected values are worked out in double and
      // rounded once to float.
      EXPECT_EQ(m->TZ(i), c.tz[static_cast<std::size_t>(i - 1)]) << i;
      std::int32_t h = 0, mi = 0, s = 0;
      split_time(m->TZ(i), h, mi, s);
      EXPECT_EQ(m->TZH(i), h);
      EXPECT_EQ(m->TZM(i), mi);
      EXPECT_EQ(m->TZS(i), s);
    }
  }
  EXPECT_EQ(end_time_seconds([] {
              Aqvocm m;
              m.TC(1) = 1;
              m.TC(2) = 0;
              m.TC(3) = 30;
              return m;
            }()),
            3630);
}

// Mode 3 (the table) and an NZ below 1 compute nothing.
TEST(OutputTimesTest, TableModeAndNoTimesLeaveTheTimes) {
  // Mode and NZ are packed into one number: 3004 is mode 3 with NZ 4, 1000 is mode 1 with NZ 0.
  for (std::int32_t mode_nz : {3 * 1000 + 4, 1 * 1000 + 0, 2 * 1000 + 0}) {
    auto m = std::make_unique<Aqvocm>();
    m->TC(1) = 1;
    m->TC(4) = mode_nz / 1000;
    m->NZ = mode_nz % 1000;
    // 7 and -1 are marks that must still be there after the call.
    m->TZ.fill(7.0f);
    m->TZH.fill(-1);
    compute_output_times(*m);
    EXPECT_EQ(m->TZ(1), 7.0f);
    EXPECT_EQ(m->TZH(1), -1);
  }
}

}  // namespace
}  // namespace tes
