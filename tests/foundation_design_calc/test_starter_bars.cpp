// The starter bars of a single footing: example D through the starter-bar routine and the
// conversion into the job, footings without starter bars, the ratio check and the lap stagger.
#include <gtest/gtest.h>

#include <array>

#include "calc_fixture.h"
#include "foundation/frame/anchorage.h"
#include "foundation/frame/conversion.h"
#include "foundation/frame/schedule.h"

namespace {

using tes::boka;
using tes::bokbew;
using tes::fundih;
using tes::ResultLimit;

class StarterBars : public fdcalc::CalcScratch {
 protected:
  void SetUp() override {
    fdcalc::CalcScratch::SetUp();
    install_lists();
    boka.RSLIST = rt::Chars<16>("Liste 1 (6-28)");
    boka.POSNAM = rt::Chars<16>("FUND2");
    // Example A's plate after the schedule: one position, six placements.
    res.position({12, 1, 0, -190, 1890, 220});
    fdcalc::example_a_placements(res, 1.5707951f, 1.0f);
    res.n5 = 3;
    // Example D: example A's footing 0.8 m high, a 30 x 30 column with cover 3 cm, 8 bars of
    // 16 mm as a total count, 3 stirrups of 8 mm, bottom allowance 74 mm, B25, steel code 4.
    const float r[] = {2.0f, 2.0f, 0.8f, 1.0f, 0.3f, 1.0f, 0.3f, 0.05f};
    for (long i = 1; i <= 8; ++i) bgv(i) = r[i - 1];
    bgv(17) = 0.03f;
    bgv(18) = 1.0f;
    bgv(44) = 0.0f;
    auto& BV = boka.BV;
    BV(2) = 1; BV(3) = 48; BV(4) = 1; BV(6) = 1; BV(20) = 1; BV(21) = 1;
    BV(27) = 1; BV(28) = 1; BV(29) = 8; BV(33) = 16; BV(34) = 8; BV(35) = 3;
    BV(46) = 74; BV(93) = 4; BV(95) = 25;
  }
  ResultLimit run(std::int32_t& result) {
    std::int32_t status = 0, repeat = -1;
    const ResultLimit lim = tes::FUNB51(status, 0, boka.BV, bgv, res.n4, res.n5, res.n6, res.fu4, res.fu5,
                                        res.fu6, result, repeat);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(repeat, 0);
    return lim;
  }
  // Record k (1-based) of FU7 as the file holds it.
  std::array<float, 15> record(int k) {
    const auto bytes = fdtest::read_bytes(p1w() / "FU7");
    std::array<float, 15> r{};
    for (int j = 0; j < 15; ++j) r[static_cast<std::size_t>(j)] = fdtest::word_real(bytes, 15 * (k - 1) + 2 + j);
    return r;
  }
  fdcalc::Results res;
  tes::CalcRecord bgv;
};

TEST_F(StarterBars, ExampleD) {
  EXPECT_FLOAT_EQ(tes::VERAL0(1, 25.0f, 500.0f), 500.0f / 7.0f / 1.8f);
  std::int32_t result = -1;
  ASSERT_EQ(run(result), ResultLimit::none);
  EXPECT_EQ(result, 0);
  const auto fu7 = fdtest::read_bytes(p1w() / "FU7");
  EXPECT_EQ(fdtest::word_real(fu7, 1), 9.0f);
  for (int k = 1; k <= 8; ++k) {
    SCOPED_TRACE(k);
    const auto r = record(k);
    EXPECT_EQ(r[0], 2.0f);  // the position the grouping gave
    EXPECT_EQ(r[1], 1.0f);
    EXPECT_EQ(r[9], 106.0f);
    EXPECT_EQ(r[8], 1.6f);
    EXPECT_EQ(r[11], 23.0f);
    EXPECT_EQ(r[10], 177.0f);
    EXPECT_EQ(r[12], 0.0f);
    EXPECT_EQ(r[13], 200.0f);
    EXPECT_FLOAT_EQ(r[5], 187.4f);
  }
  const auto c1 = record(1);
  EXPECT_FLOAT_EQ(c1[3], -10.4f);
  EXPECT_FLOAT_EQ(c1[4], -10.4f);
  EXPECT_EQ(c1[6], 0.0f);  // corner 1: the x-foot
  EXPECT_EQ(c1[7], 2.0f);
  const auto s = record(9);
  EXPECT_EQ(s[0], 3.0f);
  EXPECT_EQ(s[9], 101.0f);
  EXPECT_EQ(s[1], 3.0f);
  EXPECT_EQ(s[2], 30.0f);
  // The column widths come as 0.3 m x 100 in single precision, a little above 30 cm.
  EXPECT_NEAR(s[11], 24.0f, 1e-4);
  EXPECT_NEAR(s[10], -24.0f, 1e-4);
  EXPECT_EQ(s[13], 115.0f);
  EXPECT_NEAR(s[12], 9.5f, 1e-4);
  EXPECT_FLOAT_EQ(s[3], 880.0f);
  EXPECT_FLOAT_EQ(s[4], 880.0f);
  EXPECT_EQ(s[5], 140.0f);
  EXPECT_EQ(boka.BV(21), 3.0f);
  EXPECT_EQ(boka.BV(3), 120.0f);
  EXPECT_EQ(boka.BV(12), 1.0f);
  EXPECT_EQ(boka.BV(15), 1.0f);
  EXPECT_EQ(boka.BV(10), 1770.0f);
  EXPECT_EQ(boka.BV(11), 230.0f);
  EXPECT_NEAR(boka.BV(13), 240.0f, 1e-3);
  EXPECT_NEAR(boka.BV(14), 240.0f, 1e-3);
  EXPECT_EQ(boka.BV(4), 1.0f);  // kept from the schedule
  EXPECT_EQ(res.n4, 121);
  EXPECT_EQ(res.n5, 5);
  EXPECT_EQ(res.w5(2), 7.0f);
  EXPECT_EQ(res.w5(3), 13.0f);
  EXPECT_EQ(res.w5(4), 19.0f);
  const float shapes[] = {16, 106, 0, -1770, 230, 0, 8, 101, 0, 240, 240, 95};
  for (long k = 0; k < 12; ++k) EXPECT_NEAR(res.w6(7 + k), shapes[k], 1e-3) << k;
  // The first starter bar: (100 - 10.4) x 10 mm from both edges, 1874 mm high, word 8 = 1.2.
  EXPECT_FLOAT_EQ(res.w4(49), 2.0f);
  EXPECT_FLOAT_EQ(res.w4(52), 896.0f);
  EXPECT_FLOAT_EQ(res.w4(53), 896.0f);
  EXPECT_FLOAT_EQ(res.w4(54), 1874.0f);
  EXPECT_FLOAT_EQ(res.w4(56), 1.2f);

  fdcalc::example_a_footing();
  tes::bokgeo.GEO(3) = 0.8f;
  fundih.JOBI(60) = res.n5 - 2;
  fundih.JOBI(61) = static_cast<std::int32_t>(boka.BV(3)) / 8;
  EXPECT_EQ(fundih.JOBI(60), 3);
  EXPECT_EQ(fundih.JOBI(61), 15);
  ASSERT_EQ(tes::bokrbf_check(res.fu4, res.fu5, res.fu6), ResultLimit::none);
  tes::Bokrbf(res.fu4, res.fu5, res.fu6);
  EXPECT_EQ(bokbew.PSC(2, 1), 2);
  EXPECT_FLOAT_EQ(bokbew.PSR(2, 5), 1.77f);
  EXPECT_FLOAT_EQ(bokbew.PSR(2, 6), 0.23f);
  EXPECT_FLOAT_EQ(bokbew.PSR(2, 3), 2.00f);
  EXPECT_EQ(bokbew.PSC(3, 1), 6);
  EXPECT_NEAR(bokbew.PSR(3, 5), 0.24f, 1e-6);
  EXPECT_NEAR(bokbew.PSR(3, 6), 0.24f, 1e-6);
  EXPECT_NEAR(bokbew.PSR(3, 7), 0.095f, 1e-6);
  EXPECT_NEAR(bokbew.PSR(3, 3), 1.15f, 1e-6);
  EXPECT_EQ(bokbew.PLC(7, 4), 6);
  EXPECT_EQ(bokbew.PLI(7), 0);
  EXPECT_NEAR(bokbew.PLR(7, 1), -0.104f, 1e-6);
  EXPECT_NEAR(bokbew.PLR(7, 2), 0.104f, 1e-6);
  EXPECT_NEAR(bokbew.PLR(7, 3), 0.696f, 1e-6);
  EXPECT_EQ(bokbew.PLR(7, 4), 0.0f);
}

TEST_F(StarterBars, NoneForOtherKindsOrANegativeAddition) {
  for (const auto& [kind, addition] : {std::pair{1.0f, -0.01f}, std::pair{2.0f, 0.0f}, std::pair{4.0f, 0.0f}}) {
    bgv(18) = kind;
    bgv(44) = addition;
    boka.BV(21) = 7.0f;
    const std::vector<float> fu4 = res.fu4, fu5 = res.fu5, fu6 = res.fu6;
    std::int32_t result = -1;
    ASSERT_EQ(run(result), ResultLimit::none);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(boka.BV(21), 1.0f);
    EXPECT_EQ(boka.BV(3), 48.0f);
    EXPECT_EQ(res.fu4, fu4);
    EXPECT_EQ(res.fu5, fu5);
    EXPECT_EQ(res.fu6, fu6);
  }
}

TEST_F(StarterBars, RatioAboveSixPercentAppendsNothing) {
  bgv(5) = 0.2f;
  bgv(7) = 0.2f;
  boka.BV(29) = 4;
  boka.BV(33) = 28;  // 4 x 6.16 / 400 = 6.16 %
  const std::vector<float> fu4 = res.fu4, fu6 = res.fu6;
  std::int32_t result = -1;
  ASSERT_EQ(run(result), ResultLimit::none);
  EXPECT_EQ(result, 2);
  EXPECT_EQ(boka.BV(3), 48.0f);
  EXPECT_EQ(res.fu4, fu4);
  EXPECT_EQ(res.fu6, fu6);
}

TEST_F(StarterBars, FullLapSetsTheStagger) {
  bgv(5) = 0.2f;
  bgv(7) = 0.2f;
  boka.BV(29) = 4;
  boka.BV(33) = 25;  // 4 x 4.91 = 19.64 cm2 above 4.5 % of 400 cm2
  std::int32_t result = -1;
  ASSERT_EQ(run(result), ResultLimit::none);
  EXPECT_EQ(result, 0);
  const auto fu7 = fdtest::read_bytes(p1w() / "FU7");
  EXPECT_EQ(fdtest::word_real(fu7, 1), 5.0f);
  // Corners 1 and 3 take the staggered lap: a longer vertical leg, so positions of their own.
  const auto c1 = record(1), c2 = record(2), c3 = record(3), c4 = record(4);
  EXPECT_GT(c1[10], c2[10]);
  EXPECT_EQ(c1[10], c3[10]);
  EXPECT_EQ(c2[10], c4[10]);
  EXPECT_EQ(c1[0], c3[0]);
  EXPECT_EQ(c2[0], c4[0]);
  EXPECT_NE(c1[0], c2[0]);
  EXPECT_EQ(boka.BV(12), 2.0f);
}

}  // namespace

namespace {

TEST_F(StarterBars, AreaInputChoosesTheBar) {
  boka.BV(27) = 0;   // areas
  boka.BV(29) = 16;  // cm2 in total: from 12 mm up, 4 x 25 mm give 19.6
  std::int32_t result = -1;
  ASSERT_EQ(run(result), ResultLimit::none);
  EXPECT_EQ(result, 0);
  const auto fu7 = fdtest::read_bytes(p1w() / "FU7");
  EXPECT_EQ(fdtest::word_real(fu7, 1), 5.0f);
  for (int k = 1; k <= 4; ++k) {
    const auto r = record(k);
    EXPECT_EQ(r[8], 2.5f) << k;
    // l1 = trunc(39.68 x 2.5 + 0.5) = 99, lreq = trunc(16 / 19.64 x 99 + 0.5) = 81.
    EXPECT_EQ(r[11], 38.0f) << k;
    EXPECT_EQ(r[10], 252.0f) << k;
    EXPECT_EQ(r[13], 290.0f) << k;
  }
  EXPECT_EQ(record(5)[9], 101.0f);
}

TEST_F(StarterBars, CountsPerPairOfSides) {
  boka.BV(28) = 0;
  boka.BV(30) = 3;  // sides 1 and 3 govern: code 2, six bars
  boka.BV(31) = 2;
  std::int32_t result = -1;
  ASSERT_EQ(run(result), ResultLimit::none);
  const auto fu7 = fdtest::read_bytes(p1w() / "FU7");
  EXPECT_EQ(fdtest::word_real(fu7, 1), 7.0f);
  // After the corners, one bar in the middle of each +-y side.
  const auto m3 = record(5), m1 = record(6);
  EXPECT_EQ(m3[3], 0.0f);
  EXPECT_FLOAT_EQ(m3[4], 10.4f);
  EXPECT_EQ(m3[7], 3.0f);
  EXPECT_EQ(m1[3], 0.0f);
  EXPECT_FLOAT_EQ(m1[4], -10.4f);
  EXPECT_EQ(m1[7], 1.0f);
  EXPECT_FLOAT_EQ(m3[6], 3.14159f * 3 / 2);  // the foot of side 3 runs in -y
  EXPECT_FLOAT_EQ(m1[6], 3.14159f / 2);
  EXPECT_EQ(record(7)[9], 101.0f);
}

}  // namespace
