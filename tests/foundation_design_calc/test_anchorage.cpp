// Anchorage and lap lengths of the starter bars: legs, feet, stagger, ring stirrup, the bar
// choice of footing kind 5 and the bar records of FU7.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "calc_fixture.h"
#include "foundation/frame/anchorage.h"

namespace {

using tes::BarLegArgs;

// Fields not set here, such as lb, s and dL, keep the defaults of BarLegArgs; a case that needs
// them sets them afterwards.
BarLegArgs bar(float d, float flag, float h, float lreq, float free) {
  BarLegArgs a;
  a.d = d;
  a.flag = flag;
  a.h = h;
  a.lreq = lreq;
  a.free = free;
  a.k = 1.0f;
  a.type = 1.0f;
  a.pi = 3.14159f;
  return a;
}

// In each row L is the sum of the three legs and z is L2 + 3. For the tension row that is 23 + 147
// + 0 = 170 and 147 + 3 = 150. A changed leg therefore has to be carried into both columns.
TEST(Anchorage, LegsOfOneBar) {
  struct Case {
    const char* what;
    BarLegArgs in;
    float alpha, L1, L2, L3, L, z;
  };
  BarLegArgs compression = bar(2.0f, 1.0f, 60.0f, 45.0f, 100.0f);
  compression.lb = 60.0f;
  compression.s = 1.0f;
  compression.dL = 10.0f;
  BarLegArgs kind5 = bar(1.6f, 0.0f, 80.0f, 40.0f, 100.0f);
  kind5.type = 5.0f;
  // The X in these three notes is 1.6 times lreq: 1.6 x 50 = 80, 1.6 x 100 = 160 and 1.6 x 55 =
  // 88. With X = 160 the foot L1 becomes 160 - 30 = 130; in the short room it is the free 60
  // itself.
  BarLegArgs straight = bar(1.6f, 0.0f, 30.0f, 50.0f, 200.0f);  // X = 80 fits the free 200
  BarLegArgs long_foot = bar(1.6f, 0.0f, 30.0f, 100.0f, 50.0f);  // X = 160 >= 30 + 50
  BarLegArgs short_room = bar(1.6f, 0.0f, 30.0f, 55.0f, 60.0f);  // X = 88: 58 < 60 < 0.7 X
  const Case cases[] = {
      {"tension", bar(1.6f, 0.0f, 80.0f, 40.0f, 100.0f), 1.6f, 23, 147, 0, 170, 150},
      {"tension, little height: case B", bar(2.0f, 0.0f, 30.0f, 50.0f, 100.0f), 2.2f, 100, 140, 20, 260, 143},
      {"compression", compression, 1.0f, 30, 210, 0, 240, 213},
      {"flag 0.1: case A though high enough", bar(1.6f, 0.1f, 80.0f, 40.0f, 100.0f), 1.6f, 100, 147, 23, 270, 150},
      {"kind 5: case B", kind5, 1.6f, 100, 145, 15, 260, 148},
      {"room for the anchorage", straight, 1.6f, 95, 110, 0, 205, 113},
      {"foot beyond the room", long_foot, 1.6f, 130, 190, 0, 320, 193},
      {"short room: case A", short_room, 1.6f, 60, 122, 23, 205, 125},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // FUBR1 writes its results into its argument, so it works on a copy of the constant case.
    BarLegArgs a = c.in;
    tes::FUBR1(a);
    EXPECT_EQ(a.alpha, c.alpha);
    EXPECT_FLOAT_EQ(a.L1, c.L1);
    EXPECT_FLOAT_EQ(a.L2, c.L2);
    EXPECT_FLOAT_EQ(a.L3, c.L3);
    EXPECT_FLOAT_EQ(a.L, c.L);
    EXPECT_FLOAT_EQ(a.z, c.z);
    // The free length is an input that comes back as zero, so a caller that uses the same
    // arguments again has to set it anew.
    EXPECT_EQ(a.free, 0.0f);
    EXPECT_EQ(a.spacing, 0.0f);
    EXPECT_EQ(a.count, 1.0f);
    EXPECT_EQ(a.code, 106.0f);
  }
}

TEST(Anchorage, RoundColumnLastTensionCaseWithoutLapFactor) {
  // d 1.6, h 30: 30 < 0.7 x 50; X' = 50 (FUBR1 takes X = 80).
  BarLegArgs a = bar(1.6f, 0.0f, 30.0f, 50.0f, 30.0f);
  // The copy is taken before FUBR5 runs, because that call overwrites its argument and FUBR1 needs
  // the same input. The feet then differ by the factor: 50 - 30 = 20 without it, 80 - 30 = 50 with
  // it.
  BarLegArgs b = a;
  tes::FUBR5(a);
  EXPECT_FLOAT_EQ(a.L1, 20.0f);  // X' - (h - t): the foot 15 replaced
  tes::FUBR1(b);
  EXPECT_FLOAT_EQ(b.L1, 50.0f);  // X >= h - t + free: X - (h - t)
  EXPECT_FLOAT_EQ(a.L2, b.L2);   // both keep the lap factor in L2
}

TEST(Anchorage, RingStirrup) {
  struct Case {
    float D, d, hook, L;
  };
  // The expected hooks and lengths are exact as floats, so the comparisons below allow no rounding
  // error at all.
  const Case cases[] = {{30.0f, 1.0f, 8.5f, 120.0f}, {40.0f, 1.2f, 10.0f, 155.0f}, {50.0f, 2.0f, 22.0f, 225.0f}};
  for (const Case& c : cases) {
    float L = 0, hook = 0;
    tes::LRUNDB(L, c.D, c.d, hook, 3.14159f);
    EXPECT_EQ(hook, c.hook) << c.D;
    EXPECT_EQ(L, c.L) << c.D;
  }
}

// Shared by the side and corner tests. From these sizes come the free lengths expected there: 200
// - 100 + 15 = 115 along x and 200 - 50 + 15 = 165 along y, each less 6 x d = 9.6. A change here
// shifts those expectations.
struct SideGeometry {
  float LX = 200, LY = 200, CX = 100, CY = 50, c = 5, BX = 30, BY = 30, cc = 3, d = 1.6f;
};

TEST(Anchorage, StaggerOfTheBarsBetweenTheCorners) {
  const SideGeometry g;
  tes::SideFlags flags;
  flags(5) = 1.0f;
  // Slots 6 to 9 carry the bar count of a side from call to call: side 1 uses slot 6 and side 2
  // slot 7. They start at 1, and the same flags object must go through the whole loop for the
  // pattern to advance.
  for (long i = 6; i <= 9; ++i) flags(i) = 1.0f;
  const float expected[] = {0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0};
  for (int k = 1; k <= 13; ++k) {
    // s starts at -1 because 0 is a valid result; a call that left it alone would otherwise pass
    // for some bars.
    float free = 0, flag = 0, angle = 0, s = -1, pair = 0;
    tes::FUBR2(1.0f, flags, free, g.LX, g.LY, g.CX, g.CY, g.c, g.BX, g.BY, g.cc, g.d, flag, angle, 3.14159f, s, pair,
               4.0f, 6.0f);
    EXPECT_EQ(s, expected[k - 1]) << "bar " << k;
    // Side 1 hands back the last argument, 6, while side 2 below hands back the one before it, 4.
    // Different values are passed so that a mix-up shows.
    EXPECT_EQ(pair, 6.0f);
    EXPECT_FLOAT_EQ(angle, 3.14159f / 2);
    EXPECT_FLOAT_EQ(free, 200 - 50 + 15 - 9.6f);
  }
  // The slot wraps round instead of growing: after 13 calls it holds 2, not 14.
  EXPECT_EQ(flags(6), 2.0f);  // the 13th bar counted as the first again
  // Side 2 takes the other pattern.
  flags(7) = 1.0f;
  const float side2[] = {1, 0, 0, 1, 1, 0, 0, 1};
  for (int k = 1; k <= 8; ++k) {
    float free = 0, flag = 0, angle = 0, s = -1, pair = 0;
    tes::FUBR2(2.0f, flags, free, g.LX, g.LY, g.CX, g.CY, g.c, g.BX, g.BY, g.cc, g.d, flag, angle, 3.14159f, s, pair,
               4.0f, 6.0f);
    EXPECT_EQ(s, side2[k - 1]) << "bar " << k;
    EXPECT_EQ(pair, 4.0f);
    EXPECT_EQ(angle, 0.0f);
  }
}

TEST(Anchorage, CompressedSideBarsBetweenCornersTakeTension) {
  const SideGeometry g;
  tes::SideFlags flags;
  flags(1) = 1.0f;  // side 1 in compression, the others in tension
  for (long i = 6; i <= 9; ++i) flags(i) = 1.0f;
  for (int k = 1; k <= 4; ++k) {
    // The flag starts at -1, so the 0 expected below must have been written by the call and cannot
    // be the compression value 1 of side 1.
    float free = 0, flag = -1, angle = 0, s = 0, pair = 0;
    tes::FUBR2(1.0f, flags, free, g.LX, g.LY, g.CX, g.CY, g.c, g.BX, g.BY, g.cc, g.d, flag, angle, 3.14159f, s, pair,
               4.0f, 4.0f);
    EXPECT_EQ(flag, 0.0f) << "bar " << k;
  }
}

// With no side flagged the foot turns to where there is more room: corner 1 has 165 along y
// against 115 along x, so it takes y. A compressed side overrides this, and the x-foot is taken
// with 105.4 although y would offer 155.4.
TEST(Anchorage, CornerFeet) {
  struct Case {
    const char* what;
    std::array<float, 4> side;
    float corner, CY;
    float angle, free, flag;
  };
  const float pi = 3.14159f;
  // p = 115; q = 165 for the -y corners (CY 50), 115 for CY 100; e = 9.6.
  const Case cases[] = {
      {"all 0, p < q: corner 1 y-foot", {0, 0, 0, 0}, 1, 50, pi / 2, 165 - 9.6f, 0},
      {"all 0, p < q: corner 4 x-foot", {0, 0, 0, 0}, 4, 50, pi, 115 - 9.6f, 0},
      {"all 0, p = q: corner 1 x-foot (example D)", {0, 0, 0, 0}, 1, 100, 0, 105.4f, 0},
      {"y-side compressed: x-foot", {1, 0, 0, 0}, 1, 50, 0, 105.4f, 0},
      {"x-side compressed: y-foot", {0, 1, 0, 0}, 1, 100, pi / 2, 105.4f, 0},
      {"corner 2 y-foot", {0, 1, 0, 0}, 2, 50, 3 * pi / 2, 65 - 9.6f, 0},
      {"corner 3 x-foot", {0, 0, 1, 0}, 3, 50, pi, 105.4f, 0},
      {"0.1 on the y-side moves the x-foot", {0.1f, 0, 0, 0}, 1, 100, pi / 2, 105.4f, 0.1f},
      {"0.1 on the x-side moves corner 4's y-foot", {0, 0, 0, 0.1f}, 4, 100, pi, 105.4f, 0.1f},
  };
  const SideGeometry g;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tes::SideFlags flags;
    // The case array counts from 0 and the flags from 1, hence the shift by one.
    for (long i = 1; i <= 4; ++i) flags(i) = c.side[static_cast<std::size_t>(i - 1)];
    flags(5) = 1.0f;
    float work = 0, work2 = 0, flag = -1, angle = -1, s = -1, free = 0;
    tes::FUBR3(work, flags, g.LX, g.LY, g.CX, c.CY, g.c, g.BX, g.BY, g.cc, g.d, flag, angle, pi, s, c.corner, free,
               work2);
    EXPECT_FLOAT_EQ(angle, c.angle);
    EXPECT_FLOAT_EQ(free, c.free);
    EXPECT_EQ(flag, c.flag);
    // Corners 1 and 3 are staggered and 2 and 4 are not, so neighbouring corners differ whatever
    // the side flags say.
    EXPECT_EQ(s, c.corner == 1 || c.corner == 3 ? 1.0f : 0.0f);
  }
}

// Bar table of list 1: 6 to 28 mm.
void list_one() {
  const float dia[] = {6, 8, 10, 12, 14, 16, 20, 25, 28};
  const float area[] = {0.28f, 0.50f, 0.79f, 1.13f, 1.54f, 2.01f, 3.14f, 4.91f, 6.16f};
  // The bar table is a global that stays filled after the test. Its diameters are in mm, whereas
  // FU515 takes its limits and returns its diameter in cm: the 16 mm bar comes back as 1.6.
  tes::starter_bars.n = 9;
  for (long i = 1; i <= 9; ++i) {
    tes::starter_bars.dia(i) = dia[i - 1];
    tes::starter_bars.area(i) = area[i - 1];
  }
}

TEST(Anchorage, BarForKindFive) {
  list_one();
  struct Case {
    float B, dmin, dmax, As;
    std::int32_t found;
    float d, a;
  };
  // For As = 8.0 four 14 mm bars give 6.16, too little, and four of 16 mm give 8.04. In the rows
  // without a bar d is 0 but the area still holds a table value, so a caller must go by found and
  // not by the area.
  const Case cases[] = {
      {30, 0.6f, 2.8f, 8.0f, 1, 1.6f, 2.01f},    // 4 x 2.01 = 8.0 from 10 mm up
      {30, 0.6f, 2.8f, 100.0f, 0, 0.0f, 6.16f},  // no bar: the caller searches
      {30, 0.6f, 1.4f, 8.0f, 0, 0.0f, 2.01f},    // 16 mm lies above dmax
      {30, 1.4f, 2.8f, 2.0f, 1, 1.4f, 1.54f},    // raised to dmin
      {12, 0.6f, 2.8f, 2.0f, 1, 1.6f, 2.01f},    // lower limit B / 8 = 1.5 cm: from 16 mm
  };
  for (const Case& c : cases) {
    float d = -1, a = -1;
    std::int32_t found = -1;
    tes::FU515(c.B, c.B, c.dmin, c.dmax, c.As, d, a, found);
    EXPECT_EQ(found, c.found) << c.As << " " << c.dmax;
    EXPECT_FLOAT_EQ(d, c.d) << c.As;
    EXPECT_FLOAT_EQ(a, c.a) << c.As;
  }
}

class BarRecords : public fdcalc::CalcScratch {};

TEST_F(BarRecords, FifteenWordsAtTheUnitPosition) {
  std::int32_t status = 0;
  tes::Openan(tes::kStarterUnit, status, 3, "FU7", tes::kOpenOld, tes::kFormUnformatted, tes::kAccessDirect, 80, 4);
  ASSERT_EQ(status, 0);
  std::array<float, 15> out{};
  // Fifteen different values make a swapped or shifted word visible.
  for (std::size_t i = 0; i < 15; ++i) out[i] = static_cast<float>(i) + 0.5f;
  tes::lib44.pos(tes::kStarterUnit) = 17;  // record 2 of FU7
  EXPECT_EQ(tes::FUB512(out), 0);
  EXPECT_EQ(tes::lib44.pos(tes::kStarterUnit), 32);
  // Writing moved the position on to 32, so it is set back before the same words are read.
  tes::lib44.pos(tes::kStarterUnit) = 17;
  std::array<float, 15> in{};
  EXPECT_EQ(tes::FUB511(in), 0);
  EXPECT_EQ(in, out);
  std::int32_t cs = 0;
  // The unit is closed before the file is read from disk, so the check covers what a finished file
  // contains.
  tes::close_word_unit(tes::kStarterUnit, cs);
  const auto bytes = fdtest::read_bytes(p1w() / "FU7");
  // Two records of 80 bytes give 160. Words 17 and 31, counted from 1, are the first and last of
  // the fifteen.
  ASSERT_EQ(bytes.size(), 160u);
  EXPECT_EQ(fdtest::word_real(bytes, 17), 0.5f);
  EXPECT_EQ(fdtest::word_real(bytes, 31), 14.5f);
}

TEST_F(BarRecords, RoundColumnBarsOnTheirCircle) {
  std::int32_t status = 0;
  tes::Openan(tes::kStarterUnit, status, 3, "FU7", tes::kOpenOld, tes::kFormUnformatted, tes::kAccessDirect, 80, 4);
  ASSERT_EQ(status, 0);
  tes::SideFlags flags;
  flags(5) = 1.0f;
  BarLegArgs legs = bar(1.6f, 0.0f, 80.0f, 40.0f, 0.0f);
  tes::lib44.pos(tes::kStarterUnit) = 2;
  // BX 40, cc 3, ds 0.8: r = 20 - 3 - 0.8 - 1.6 = 14.6.
  EXPECT_EQ(tes::FUBR4(40.0f, 3.0f, 0.8f, 6.0f, flags, 200, 200, 100, 100, 5, legs, 1.0f), 0);
  // Six bars of 15 words each move the position from 2 to 92, and the loop below steps through
  // them by the same 15.
  EXPECT_EQ(tes::lib44.pos(tes::kStarterUnit), 2 + 6 * 15);
  for (int i = 0; i < 6; ++i) {
    tes::lib44.pos(tes::kStarterUnit) = 2 + 15 * i;
    std::array<float, 15> r{};
    ASSERT_EQ(tes::FUB511(r), 0);
    SCOPED_TRACE(i);
    EXPECT_EQ(r[0], 0.0f);
    EXPECT_EQ(r[1], 1.0f);
    // The clear gap is the arc between two bars less one diameter: 91.73 / 6 - 1.6 = 13.69.
    EXPECT_NEAR(r[2], 2 * 3.14159 * 14.6 / 6 - 1.6, 1e-4);
    EXPECT_NEAR(r[3], 14.6 * std::cos(i * 2 * 3.14159 / 6), 1e-3);
    EXPECT_NEAR(r[4], 14.6 * std::sin(i * 2 * 3.14159 / 6), 1e-3);
    EXPECT_NEAR(r[6], i * 2 * 3.14159 / 6, 1e-5);
    EXPECT_EQ(r[7], 1.0f);
    EXPECT_EQ(r[9], 106.0f);
    EXPECT_EQ(r[14], 1.0f);
    // Every second bar takes the staggered lap: a longer vertical leg.
    EXPECT_EQ(r[10], i % 2 == 1 ? 227.0f : 147.0f);
  }
  std::int32_t cs = 0;
  tes::close_word_unit(tes::kStarterUnit, cs);
}

}  // namespace
