// FU479's straight plate bar, FU474's bending bar, and the zone copies FUB476 and FUB478.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/design/fund_design.h"

namespace {

struct Fu479Case {
  float L, c, d;
  float z8, z7, z4, z9;
  const char* why;
};

TEST(Fu479, StraightPartLegsAndTotal) {
  const Fu479Case cases[] = {
      {2.00f, 0.05f, 1.2f, 1890, -190, 230, 220, "L - 2c lies just below 1.90 m: 1890 mm"},
      {2.40f, 0.05f, 1.2f, 2300, -190, 270, 210, "0.191 m leg cut to 0.19 m"},
      {2.00f, 0.05f, 1.0f, 1890, -150, 220, 160, "0.125 + 0.03 + 0.005 in float constants lies below 0.16"},
      {2.00f, 0.05f, 2.5f, 1890, -410, 275, 450, "from 2 cm on the factor 0.04: 0.4175 m cut to 0.41 m"},
  };
  for (const Fu479Case& c : cases) {
    SCOPED_TRACE(c.why);
    tes::BarRecord Z;
    tes::WorkArray work;
    tes::DesignRecord R;
    R(8) = c.c;
    std::int32_t layer = 0;
    float shape = 0;
    tes::FU479(Z, work, R, layer, c.L, shape, c.d);
    EXPECT_EQ(Z(1), 1.0f);
    EXPECT_EQ(shape, 1.0f);
    EXPECT_EQ(Z(2), c.d);
    EXPECT_EQ(Z(8), c.z8);
    EXPECT_EQ(Z(7), c.z7);
    EXPECT_EQ(Z(4), c.z4);
    EXPECT_EQ(Z(9), c.z9);
    EXPECT_EQ(Z(5), 50.0f);
    EXPECT_EQ(Z(9), Z(7) + 10 * Z(4) - Z(8)) << "the second leg takes the rounding";
  }
}

// The two knife-edges above are the number rule's: other evaluations give other millimetres.
TEST(Fu479, KnifeEdgesDependOnTheNumberRule) {
  const float L = 2.0f, c = 0.05f, d = 1.0f;
  // Evaluated per operation in float, L - 2c is 1.9 exactly as a float and x 100 gives 190.
  const float f_bracket = L - 2.0f * c;
  const float f_cm = f_bracket * 100.0f;
  EXPECT_EQ(10.0f * std::trunc(f_cm), 1900.0f);
  // With double constants the leg bracket reaches 0.16.
  EXPECT_EQ(std::trunc(100.0 * (0.125 * double(d) + 0.03 * double(d) + 0.005)), 16.0);
  // The rule (float operands, double evaluation, float constants) keeps 1890 and 150.
  tes::BarRecord Z;
  tes::WorkArray work;
  tes::DesignRecord R;
  R(8) = c;
  std::int32_t layer = 0;
  float shape = 0;
  tes::FU479(Z, work, R, layer, L, shape, d);
  EXPECT_EQ(Z(8), 1890.0f);
  EXPECT_EQ(Z(7), -150.0f);
}

TEST(Fu479, LayersAlternate) {
  tes::WorkArray work;
  tes::DesignRecord R;
  R(8) = 0.05f;
  float shape = 0;
  tes::BarRecord Z;
  // BV(100) 0.53 below BV(99) 0.54: the first direction lies in the lower layer.
  work(66) = 0.53f;
  work(67) = 0.54f;
  std::int32_t layer = 0;
  tes::FU479(Z, work, R, layer, 2.0f, shape, 1.2f);
  EXPECT_EQ(Z(6), 55.0f) << "c + d/2 = 0.056 cut to 5 mm";
  EXPECT_EQ(layer, 2);
  tes::FU479(Z, work, R, layer, 2.0f, shape, 1.2f);
  EXPECT_EQ(Z(6), 70.0f) << "c + 2d = 0.074 cut to 5 mm";
  EXPECT_EQ(layer, 1);
  // Equal values put the first direction in the upper layer.
  work(66) = work(67) = 0.54f;
  layer = 0;
  tes::FU479(Z, work, R, layer, 2.0f, shape, 1.2f);
  EXPECT_EQ(Z(6), 70.0f);
  EXPECT_EQ(layer, 1);
}

struct Fu474Case {
  float kind, d, k, f, r, a;
  float ext, leg2, L, leg7;
  const char* why;
};

TEST(Fu474, LegsExtensionAndTotal) {
  const Fu474Case cases[] = {
      {1, 1.6f, 1, 0, 0, 100, 130, -870, 4770, -530, "hook of 16 mm: bend nint(4.8) 5, straight nint(8.0) 8"},
      {1, 2.0f, -2, 0, 0, 100, -280, -870, 4770, -530, "k -2 at 20 mm: bend 4 d, straight 10 d, negated"},
      {1, 2.0f, 1, 0, 0, 100, 180, -870, 4770, -530, "d 2.0: the 4 d bend part"},
      {1, 1.99f, 1, 0, 0, 100, 160, -870, 4770, -530, "d 1.99: the 3 d bend part"},
      {1, 1.6f, 3, 40, 1, 100, -1690, -870, 4770, -530, "anchorage from 1.6 cm on with F 2.2"},
      {1, 1.4f, 3, 40, 1, 100, -1075, -870, 4770, -530, "anchorage below 1.6 cm with F 1.6"},
      {1, 1.2f, 0, 0, 0, 100, 0, -870, 4770, -530, "straight ends"},
      {1, 1.2f, 0, 0, 0, 100.7f, 0, -875, 4780, -535, "leg 2 to the half cm; leg 7 takes the total's rounding"},
      {3, 1.2f, 0, 0, 0, 100.7f, 0, -870, 4770, -530, "kind 3 cuts legs 2 and 6 to whole cm"},
  };
  for (const Fu474Case& c : cases) {
    SCOPED_TRACE(c.why);
    tes::PlacementRow row;
    tes::DesignRecord G;
    G(3) = 0.6f;
    G(19) = 0.0f;
    G(36) = 5.0f;
    rt::Array<float, 20> K;
    K(1) = c.kind;
    K(2) = 0.0f;
    tes::BendShape S;
    float L = 0;
    // H = 55 cm; the deduction w = 2 x 5 + 2.4 x 1.2 = 12.88 cm.
    tes::FU474(row, G, S, K, c.d, 1.2f, L, c.a, 80.0f, 120.0f, c.k, c.f, c.r);
    EXPECT_FLOAT_EQ(S(1), 10.0f * c.d);
    EXPECT_EQ(S(2), 105.0f);
    EXPECT_EQ(S(4), 530.0f);
    EXPECT_EQ(S(5), c.leg2);
    EXPECT_EQ(S(6), -550.0f);
    EXPECT_EQ(S(7), 1070.0f);
    EXPECT_EQ(S(8), 550.0f);
    EXPECT_EQ(S(9), -670.0f);
    EXPECT_EQ(S(10), c.leg7);
    EXPECT_EQ(S(11), c.ext);
    EXPECT_EQ(L, c.L);
    EXPECT_EQ(std::fmod(L, 10.0f), 0.0f);
    EXPECT_EQ(S(4) - S(5) - S(6) + S(7) + S(8) - S(9) - S(10), L) << "the legs add up to the total";
  }
}

TEST(Fu474, OffsetOfThePlacement) {
  tes::PlacementRow row;
  tes::DesignRecord G;
  G(3) = 0.6f;
  G(36) = 5.0f;
  rt::Array<float, 20> K;
  K(1) = 1;
  tes::BendShape S;
  float L = 0;
  tes::FU474(row, G, S, K, 1.2f, 1.2f, L, 100, 80, 120, 0, 0, 0);
  EXPECT_EQ(row(6), 10.0f) << "10 x half(55 - 0.6) - 530";
}

TEST(Fub476, CopiesTheZoneTable) {
  rt::Array<float, 150> BV;
  for (long i = 1; i <= 150; ++i) BV(i) = float(i);
  rt::Array<float, 25> P;
  rt::Array<float, 17> Q;
  tes::FUB476(P, Q, BV);
  for (long i = 1; i <= 8; ++i) {
    EXPECT_EQ(P(i), float(57 + i));
    EXPECT_EQ(Q(i), float(65 + i));
    EXPECT_EQ(P(8 + i), float(73 + i));
  }
  for (long i = 9; i <= 17; ++i) EXPECT_EQ(Q(i), float(73 + i));
  EXPECT_EQ(P(17), 0.0f);
}

TEST(Fub478, ZoneRecordsKeepSignsInO) {
  rt::Array<float, 150> BV;
  BV(50) = 0.0f;
  BV(51) = 2.0f;
  BV(52) = 3.0f;
  BV(53) = -2.5f;
  BV(54) = 4.0f;
  BV(55) = 0.5f;
  BV(56) = 6.0f;
  BV(57) = -7.0f;
  rt::Array<float, 17> Q;
  rt::Array<float, 4> Z;
  rt::Array<float, 8> O;
  tes::FUB478(Q, Z, O, 0.0f, BV);
  EXPECT_EQ(Z(1), 1.0f);
  EXPECT_EQ(Z(2), 2.0f);
  EXPECT_EQ(Z(4), 2.5f);
  EXPECT_EQ(O(8), -2.5f);
  EXPECT_EQ(O(5), 0.0f);
  EXPECT_EQ(Q(2), 1.0f);
  EXPECT_EQ(Q(4), 7.0f);
  EXPECT_EQ(O(1), 4.0f);
  EXPECT_EQ(O(4), -7.0f);
}

}  // namespace
