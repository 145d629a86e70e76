// The bent-up bars' bar choice FB4711, the hook allowance F4715, the end-leg test F4714 and
// the shape FU477.
#include <gtest/gtest.h>

#include "design_fixture.h"

namespace {

struct Fb4711Case {
  float areq, d_lim;
  std::int32_t mode, i_in;
  float d;
  std::int32_t n, i;
  float provided;
  const char* why;
};

TEST(Fb4711, ChoosesTheBarOfTheBentUpBars) {
  design_test::load_reference_list();
  const Fb4711Case cases[] = {
      {8.0f, 0, 0, 0, 1.2f, 2, 4, 2.26f, "2 bars of 12 mm reach 2.0, 10 mm needs 3: 12 mm"},
      {8.0f * 1.13f, 0, 0, 0, 1.2f, 2, 4, 2.26f, "a quarter exactly 2 x A(i) is met by 2 bars; the walk goes on"},
      {0.5f, 0, 0, 0, 0.6f, 2, 1, 0.56f, "2 bars of every bar suffice: the walk stops at the first bar"},
      {60.0f, 0, 0, 0, 2.8f, 3, 9, 18.48f, "even 28 mm needs 3: the largest bar with its count"},
      {8.0f, 0, 1, 9, 1.2f, 2, 4, 2.26f, "mode 1 starts below list index 9"},
      {60.0f, 0, 1, 1, 0.6f, 54, 1, 15.12f, "mode 1 at the first bar stays there; above d_lim no limit of 20"},
      {60.0f, 1.0f, 1, 1, 0.6f, 0, 1, 5.88f, "more than 20 bars at d <= d_lim: count 0"},
  };
  for (const Fb4711Case& c : cases) {
    SCOPED_TRACE(c.why);
    float usable = -1, d = 0, quarter = 0, provided = 0;
    std::int32_t n = -1, i = c.i_in;
    tes::FB4711(c.areq, c.d_lim, usable, d, quarter, provided, 0.0f, "Y", n, c.mode, i, false);
    EXPECT_EQ(usable, 1.0f);
    EXPECT_FLOAT_EQ(quarter, c.areq / 4);
    EXPECT_EQ(n, c.n);
    EXPECT_EQ(d, c.d);
    EXPECT_EQ(i, c.i);
    EXPECT_NEAR(provided, c.provided, 1e-5);
  }
}

TEST(F4715, HookAllowance) {
  EXPECT_FLOAT_EQ(tes::F4715(2.0f), 18.0f);
  EXPECT_FLOAT_EQ(tes::F4715(1.6f), 9.6f);
  EXPECT_FLOAT_EQ(tes::F4715(1.99f), 6 * 1.99f);
}

TEST(F4714, EndLegFromTheLengthAlongTheBar) {
  struct Case {
    float l_a, t, result;
    const char* why;
  };
  // Y = 100 x (-0.3) cm; at t = tan 60 the length along the bar is 346.4 + 100 = 446.4 mm.
  const Case cases[] = {
      {700.0f, 1.7320508f, 260.0f, "0.7 x 700 = 490 covers 446.4: the rise"},
      {600.0f, 1.7320508f, 120.0f, "0.7 x 600 = 420 does not: 100 d"},
      {1e6f, 0.0f, 120.0f, "no slope: no length along the bar, 100 d"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    float result = 0;
    tes::F4714(0.6f, 0, 0, c.l_a, 1.2f, -0.3f, 260.0f, c.t, 100.0f, result);
    EXPECT_FLOAT_EQ(result, c.result);
  }
}

TEST(Fu477, ShapeOfTheBentUpBar) {
  tes::BarRecord G;
  G(1) = 2;
  G(2) = 1.2f;
  G(7) = 0;
  G(8) = 480;
  G(9) = 265;
  G(10) = 460;
  G(11) = 700;
  G(12) = 460;
  G(13) = 265;
  G(14) = 510;
  G(15) = 0;
  G(16) = G(17) = 0;
  rt::Array<float, 15> S;
  tes::FU477(G, S, 1.2f);
  EXPECT_NEAR(G(5), 105.0f, 1e-3) << "no first end leg: the start 1200 - 350 - 265 - 480";
  const float want[15] = {12, 2, 0, 0, 0.1f, 480, -460.1f, 265, 700, 460.1f, 265, -0.1f, 510, 0, 0};
  for (long k = 1; k <= 15; ++k) EXPECT_FLOAT_EQ(S(k), want[k - 1]) << "value " << k;
  // With a first end leg G(5) stays; a sloped side cuts its rise to whole mm.
  G(5) = 77;
  G(7) = 150;
  G(16) = 0.1f;
  G(15) = 120;
  tes::FU477(G, S, 1.2f);
  EXPECT_EQ(G(5), 77.0f);
  EXPECT_FLOAT_EQ(S(4), 150.0f);
  EXPECT_FLOAT_EQ(S(5), 48.1f);
  EXPECT_FLOAT_EQ(S(15), -120.0f);
}

}  // namespace
