// The pocket routines on their own: a block footing's sides and hoops (FUB480 with FU481,
// FU482, FU483), the ring bars (FUB472, FUB473) and the vertical wall bars (FU470).
#include <gtest/gtest.h>

#include <string>

#include "driver_fixture.h"

namespace driver_test {
namespace {

void reference_table() {
  std::string error;
  ASSERT_TRUE(load_lists(error)) << error;
  tes::ruquer = tes::Ruquer{};
  tes::ruquer.n = tes::rund_new.n(1);
  for (long i = 1; i <= tes::ruquer.n; ++i) {
    tes::ruquer.diameter(i) = tes::rund_new.value1(1, i);
    tes::ruquer.area(i) = tes::rund_new.value2(1, i);
  }
}

// A 2 x 2 x 1 m block with a pocket of the given inner widths, cover 3 cm, depth 60 cm.
tes::DesignRecord block(float wz, float wy) {
  tes::DesignRecord R;
  R(1) = R(2) = 2.0f;
  R(3) = 1.0f;
  R(4) = R(6) = 1.0f;
  R(8) = 0.05f;
  R(20) = 60.0f;
  R(36) = 3.0f;
  R(37) = wz;
  R(38) = wy;
  return R;
}

struct Pocket {
  tes::PocketRows rows;
  tes::DesignResults res;
  tes::PlacementRow row;
  std::string fault;
  std::int32_t status = -1;
};

Pocket run480(const tes::DesignRecord& R, rt::Array<float, 8> K, float wall_d, float hoop_d, float hoop_n = 2.0f,
              float hoop_nmax = 100.0f) {
  Pocket p;
  p.row(1) = 2.0f;
  float hmin = hoop_d, hmax = 28.0f, wmin = wall_d, wmax = 28.0f;
  p.status = tes::FUB480(R, p.rows, K, hmin, hmax, wmin, wmax, 20.0f, hoop_n, p.row, 7.4f, 0.0f, 1.0f, hoop_nmax, 1.0f,
                         p.res, p.fault);
  return p;
}

TEST(Fub480, SideCountsSpacingsAndLaps) {
  reference_table();
  struct Case {
    float side2, width;  // side 2's requirement and the pocket width across it (R(38))
    float count, spacing;
    const char* why;
  };
  // Side 1 governs (4.0); side 2 is neither governing nor partner, with 12 mm bars (1.13 cm2).
  const Case cases[] = {
      {0.55f, 100.0f, 2, 100, "r below 0.5 on a side of 100 cm: nint(100 / 40 - 0.5) = 2 bars at 100"},
      {0.55f, 35.0f, 0, 0, "r below 0.5 on a side of 35 cm: none"},
      {2.26f, 100.0f, 3, 50, "v / A = 2.0 exactly: nint(2.5) = 3 bars"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    rt::Array<float, 8> K;
    K(1) = 4.0f;
    K(5) = c.side2;
    K(6) = 0.0f;
    const Pocket p = run480(block(50.0f, c.width), K, 12.0f, 6.0f);
    ASSERT_EQ(p.status, 0) << p.fault;
    EXPECT_EQ(p.rows(2, 4), c.count);
    EXPECT_NEAR(p.rows(2, 5), c.spacing, 1e-4);
  }
  // Laps of 16 mm bars: the sides' rounded to whole cm, the hoops' not.
  rt::Array<float, 8> K;
  K(1) = 4.0f;
  const Pocket p = run480(block(50.0f, 50.0f), K, 16.0f, 16.0f);
  ASSERT_EQ(p.status, 0);
  EXPECT_EQ(p.rows(1, 3), 1.6f);
  EXPECT_EQ(p.rows(1, 14), 15.0f);
  EXPECT_EQ(p.rows(5, 3), 1.6f);
  EXPECT_NEAR(p.rows(5, 12), 14.8f, 1e-5);
}

TEST(Fub480, OneHoopHasNoOverDepthRow) {
  reference_table();
  rt::Array<float, 8> K;
  K(1) = 4.0f;
  const Pocket p = run480(block(50.0f, 50.0f), K, 12.0f, 6.0f, 1.0f, 1.0f);
  ASSERT_EQ(p.status, 0);
  EXPECT_EQ(p.rows(5, 4), 0.0f);
  EXPECT_EQ(p.rows(5, 5), 55.0f) << "one hoop takes the depth as its spacing";
  // The hoops' mark has one placement, the two top hoops; the first side follows.
  EXPECT_EQ(p.res.FU4(1), 3.0f);
  EXPECT_EQ(p.res.FU4(2), 2.0f);
  EXPECT_EQ(p.res.FU4(9), 4.0f);
}

TEST(Fub480, NoRequirementDefaultsTheFirstDirection) {
  reference_table();
  rt::Array<float, 8> K;  // nothing required, one direction only (f2 0)
  Pocket p;
  p.row(1) = 2.0f;
  float hmin = 6, hmax = 28, wmin = 12, wmax = 28;
  ASSERT_EQ(tes::FUB480(block(50, 50), p.rows, K, hmin, hmax, wmin, wmax, 20, 2, p.row, 7.4f, 0, 0, 100, 1, p.res,
                        p.fault),
            0);
  EXPECT_FLOAT_EQ(K(1), 1.2f);
  EXPECT_FLOAT_EQ(K(2), 1.1f);
  EXPECT_GT(p.rows(1, 4), 0.0f) << "side 1 governs and is laid";
  EXPECT_EQ(p.rows(2, 4), 0.0f) << "no second direction";
}

TEST(Fub472, PitchesHooksAndTwoMarks) {
  struct Case {
    float d, pitch_mm, side4_extra, hook_mm;
  };
  // 1.6 cm: pitch 3.6 cm (the table's spacing cut to 3.5 cm; side 4's extra row starts 4 pitches
  // back from the wall face, 125 - 14.4 = 110.6 cm) and the hook 13 d = 20.8 -> 210 mm; 2.0 cm:
  // pitch 4 cm (125 - 16 = 109), hook 14 d = 28 cm.
  for (const Case& c : {Case{1.6f, 35.0f, 1105.0f, 210.0f}, Case{2.0f, 40.0f, 1090.0f, 280.0f}}) {
    SCOPED_TRACE(c.d);
    tes::DesignRecord R;
    R(3) = 0.6f;
    R(4) = R(6) = 1.0f;
    R(19) = 50;
    R(21) = R(22) = 90;
    for (long k = 23; k <= 26; ++k) R(k) = 20;
    R(36) = 3;
    tes::RingShape S;
    S(6) = -600.0f;
    tes::PlacementRow P;
    tes::RingTable T;
    // More bars than fit: an extra row at the pitch.
    tes::FUB472(S, P, R, T, 6.0f, c.d, 0.6f, 1.0f);
    EXPECT_EQ(S(4), c.hook_mm);
    EXPECT_EQ(S(9), -c.hook_mm);
    EXPECT_EQ(S(2), 105.0f);
    ASSERT_GT(T(5), 0.5f);
    EXPECT_EQ(T(6), c.pitch_mm);
    EXPECT_EQ(T(37), c.side4_extra);
    EXPECT_EQ(T(5) + T(3), 6.0f);
    tes::DesignResults res;
    rt::Array<float, 6> marks;
    marks(6) = 4.0f;
    ASSERT_TRUE(tes::FUB473(S, P, marks, T, res));
    EXPECT_EQ(marks(6), 6.0f) << "two marks";
    EXPECT_EQ(res.c6, 25) << "two shapes of 12 values";
    EXPECT_EQ(res.FU5(5), 1.0f);
    EXPECT_EQ(res.FU5(6), 13.0f);
  }
}

TEST(Fu470, EndsAtTheLastBarWithLimitPlusOne) {
  std::string error;
  ASSERT_TRUE(load_lists(error));
  tes::ruquer = tes::Ruquer{};
  tes::ruquer.n = 1;
  tes::ruquer.diameter(1) = 6.0f;
  tes::ruquer.area(1) = 0.28f;
  tes::BarRecord G;
  G(1) = 2.0f;
  rt::Array<float, 17> Q;
  Q(1) = 1000.0f;  // far more than any count of 6 mm bars
  tes::DesignRecord R;
  R(20) = 1.0f;  // a shallow pocket: the limit does not rise
  float n = 0, d = 0, c = 0, e = 0, o = 0, s = 0, se = 0, t = 0, u = 0, area = 0;
  tes::FU470(G, Q, R, n, 0, d, c, e, o, s, se, t, u, 2, 150, 0, 0.6f, 0, area);
  EXPECT_EQ(n, 7.0f);
  EXPECT_FLOAT_EQ(d, 0.6f);
  // A deep pocket lets the limit rise by 2 until the depth no longer holds that many bars.
  R(20) = 10.0f;
  tes::FU470(G, Q, R, n, 0, d, c, e, o, s, se, t, u, 2, 150, 0, 0.6f, 0, area);
  EXPECT_EQ(n, 19.0f);
}

}  // namespace
}  // namespace driver_test
