// The bent-up bars' bar choice FB4711, the hook allowance F4715, the end-leg test F4714 and
// the shape FU477.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "design_fixture.h"
#include "foundation/common/numbers.h"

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

namespace {

// Example B's footing: 2.4 x 2.4 m, h 0.6, c 0.05, central 0.4 x 0.4 column, bearing widths
// 0.4, flat top, A(17) 8; the plates in 12 mm have raised the level to 74 mm.
struct BentUpFixture {
  tes::DesignRecord R;
  tes::WorkArray work;
  tes::BarRecord G;
  rt::Array<float, 15> shape;
  tes::BentUpArgs a;

  BentUpFixture() {
    design_test::load_reference_list();
    R(1) = R(2) = 2.4f;
    R(3) = R(10) = R(11) = 0.6f;
    R(4) = R(6) = 1.2f;
    R(5) = R(7) = 0.4f;
    R(8) = 0.05f;
    R(12) = R(13) = 0.4f;
    R(18) = 1.0f;
    work(66) = 0.53f;
    work(67) = 0.54f;
    work(tes::kWorkLevel) = 74.0f;
    a.G = &G;
    a.R = &R;
    a.work = &work;
    a.shape = &shape;
    a.areq = 8.0f;
    a.c = 0.05f;
    a.x_c = 1.2f;
    a.b_c = 0.4f;
    a.b_2 = 0.4f;
    a.h = 0.6f;
    a.B = 2.4f;
    a.x_0 = 1.2f;
    a.L_s = 0.4f;
    a.d_lim = 0.6f;
    a.f = tes::num::store(500.0 / 7.0 / (1.0 + double(0.4f) * 2.0));  // steel 500, class 25
    a.s_min = 0.06f;
  }
  // The placement row's level, as the driver writes it.
  float row_level() const {
    return tes::num::store(double(G(6)) + std::fabs(std::trunc(shape(7))) - std::fabs(std::trunc(shape(5))) - shape(4) -
                           10.0 * G(2) / 2.0);
  }
};

void expect_shape(const rt::Array<float, 15>& S, std::initializer_list<float> want) {
  long k = 1;
  for (float v : want) {
    EXPECT_NEAR(S(k), v, 1e-3) << "shape value " << k;
    ++k;
  }
}

TEST(F4713, CentralColumnBothDirections) {
  BentUpFixture fx;
  fx.a.e = 1.2f / 200.0f;  // the first direction lies on the second plate layer
  fx.a.name = "Y";
  tes::F4713(fx.a);
  ASSERT_EQ(fx.a.status, 0);
  EXPECT_EQ(fx.a.d, 1.2f);
  EXPECT_EQ(fx.a.n, 2);
  EXPECT_NEAR(fx.a.provided, 2.26f, 1e-6);
  EXPECT_EQ(fx.G(4), 2750.0f);
  EXPECT_EQ(std::fmod(fx.G(4), 50.0f), 0.0f);
  EXPECT_NEAR(fx.G(18), 1135.0f, 1e-3);
  EXPECT_NEAR(fx.G(19), 130.0f, 1e-3);
  EXPECT_EQ(fx.G(20), 2.0f);
  EXPECT_NEAR(fx.G(5), 105.0f, 1e-3);
  EXPECT_NEAR(fx.row_level(), 540.0f, 1e-3);
  expect_shape(fx.shape, {12, 2, 0, 0, 0.1f, 480, -460.1f, 265, 700, 460.1f, 265, -0.1f, 510, 0, 0});
  // Flat top: the parts add up to the total, with the 60 degree legs 530 mm (cut to 5 mm).
  EXPECT_EQ(fx.G(7) + fx.G(8) + 530 + fx.G(11) + 530 + fx.G(14) + fx.G(15), fx.G(4));

  fx.a.e = 0.0f;
  fx.a.name = "X";
  tes::F4713(fx.a);
  ASSERT_EQ(fx.a.status, 0);
  EXPECT_NEAR(fx.G(5), 95.0f, 1e-3);
  EXPECT_NEAR(fx.G(18), 1135.0f, 1e-3);
  EXPECT_NEAR(fx.row_level(), 542.0f, 1e-3);
  expect_shape(fx.shape, {12, 2, 0, 0, 0.1f, 490, -450.1f, 255, 720, 450.1f, 255, -0.1f, 510, 0, 0});
  EXPECT_EQ(fx.work(tes::kWorkLevel), 98.0f);
}

// A top sloping down to 0.4 m at both edges: the total stays a multiple of 50 mm and the
// first sloped part takes the difference (its re-rounding may pass the total by 5 mm).
TEST(F4713, SlopedTop) {
  BentUpFixture fx;
  fx.R(10) = fx.R(11) = 0.4f;
  fx.G(16) = fx.G(17) = 0.2f;  // (0.6 - 0.4) / (1.2 - 0.2)
  fx.a.e = 0.006f;
  fx.G(5) = 50.0f;  // the cover position the last plate bar left in the shared record
  tes::F4713(fx.a);
  ASSERT_EQ(fx.a.status, 0);
  EXPECT_GT(fx.G(7), 0.0f) << "the sloped parts fall short of the anchorage: end legs";
  EXPECT_FLOAT_EQ(fx.G(15), 120.0f) << "100 d";
  EXPECT_EQ(fx.G(5), 50.0f) << "a bar with a first end leg starts where the plate bar's record says";
  EXPECT_GT(fx.G(4), 0.0f);
  EXPECT_EQ(std::fmod(fx.G(4), 50.0f), 0.0f);
  const double c = std::cos(std::atan(0.2));
  const double la = 5.0 * std::trunc(std::sqrt(double(fx.G(9)) * fx.G(9) + double(fx.G(10)) * fx.G(10)) / 5.0);
  const double lb = 5.0 * std::trunc(std::sqrt(double(fx.G(12)) * fx.G(12) + double(fx.G(13)) * fx.G(13)) / 5.0);
  const double along = fx.G(7) + tes::num::ceil5(fx.G(8) / c) + la + fx.G(11) + lb + tes::num::ceil5(fx.G(14) / c) + fx.G(15);
  EXPECT_NEAR(along, fx.G(4), 5.0 + 1e-3);
  EXPECT_NEAR(fx.shape(5), std::trunc(fx.G(8) * 0.2f) + 0.1f, 1e-3) << "the rise of the sloped part, cut to mm";
}

// Where the anchorage does not fit the next smaller bar is tried; none left, or more than 20
// bars after the retry, leaves no bars laid.
TEST(F4713, AnchorageAndCountFailures) {
  {
    BentUpFixture fx;
    fx.a.areq = 4.0f * 2.5f * 6.16f;  // 15.4 a side
    tes::F4713(fx.a);
    ASSERT_EQ(fx.a.status, 0);
    // 28 to 20 mm leave even the reduced anchorage longer than the straight part; 16 mm, 8 bars:
    // 0.7 x 12 x f x 1.6 x 15.4 / 16.08 = 510.8 mm, straight 520 mm.
    EXPECT_EQ(fx.a.d, 1.6f);
    EXPECT_EQ(fx.a.n, 8);
    EXPECT_FLOAT_EQ(fx.G(15), 160.0f) << "end leg 100 d";
    EXPECT_EQ(fx.a.usable, 1.0f);
  }
  {
    BentUpFixture fx;
    fx.a.f = 1000.0f;
    tes::F4713(fx.a);
    EXPECT_EQ(fx.a.status, 1) << "no anchorage down to the first bar of the list";
    EXPECT_EQ(fx.a.usable, 0.0f);
    EXPECT_EQ(fx.a.i, 1);
  }
  {
    BentUpFixture fx;
    design_test::load_bars({{6, 0.28f}});
    fx.a.areq = 40.0f;
    tes::F4713(fx.a);
    EXPECT_EQ(fx.a.status, 1) << "more than 20 bars of 6 mm, also in the retry";
    EXPECT_EQ(fx.a.n, 0);
    EXPECT_EQ(fx.a.retry, 1);
  }
}

TEST(F4713, CentricTest) {
  for (const auto& [x_c, status] : {std::pair{1.21f, 0}, std::pair{1.211f, 2}, std::pair{1.189f, 2}}) {
    BentUpFixture fx;
    fx.a.x_c = x_c;
    tes::F4713(fx.a);
    EXPECT_EQ(fx.a.status, status) << x_c;
  }
}

TEST(F4713, Spacing) {
  struct Case {
    float L_s, s_min, s, first;
  };
  // 3 bars over 1.0 m: 0.25; with s_min 0.3: 0.3 and the first bar at x_0 - 0.3.
  for (const Case& c : {Case{1.0f, 0.06f, 0.25f, 950.0f}, Case{1.0f, 0.3f, 0.3f, 900.0f}}) {
    BentUpFixture fx;
    fx.a.L_s = c.L_s;
    fx.a.s_min = c.s_min;
    fx.a.areq = 4.0f * 2.5f * 6.16f;  // even 28 mm needs 3 a side
    fx.a.f = 10.0f;                   // a short anchorage that the straight part reaches
    tes::F4713(fx.a);
    ASSERT_EQ(fx.a.status, 0);
    ASSERT_EQ(fx.a.n, 3);
    EXPECT_FLOAT_EQ(fx.a.s, c.s);
    EXPECT_NEAR(fx.G(18), c.first, 1e-3);
  }
}

}  // namespace
