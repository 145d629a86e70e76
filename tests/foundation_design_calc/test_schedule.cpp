// The steel schedule: rows by direction and shape, common position numbers, cancelled
// placements, summaries, repeats, capacities; examples A and C through the schedule and the
// conversion into the job.
#include <gtest/gtest.h>

#include <vector>

#include "calc_fixture.h"
#include "foundation/frame/conversion.h"
#include "foundation/frame/schedule.h"

namespace {

using tes::boka;
using tes::bokbew;
using tes::fundih;
using tes::ResultLimit;

// These are the angles as the schedule stores them, built on 3.14159 in single precision and not
// on the closest float to pi. The tests compare with EXPECT_EQ, so a more exact pi / 2 here would
// make them fail.
constexpr float kPi = 3.14159012f;
constexpr float kHalfPi = 1.5707951f;

class Schedule : public fdcalc::CalcScratch {
 protected:
  // Runs the schedule on `res` with BV(2) = 1 and BV(3) = the placement words given.
  ResultLimit run(fdcalc::Results& res, float kind = 1.0f, std::int32_t record_words = 8) {
    boka.BV(2) = 1.0f;
    // n4 is the next free word of FU4, so one less is the number of words in use: six rows of 8
    // words give n4 = 49 and BV(3) = 48. BV belongs to the shared boka, so a second run in the
    // same test starts from what the first one left there.
    boka.BV(3) = static_cast<float>(res.n4 - 1);
    bgv(18) = kind;
    std::int32_t status = 0;
    const ResultLimit lim =
        tes::FUNB49(status, 0, boka.BV, bgv, res.n4, res.n5, res.n6, res.fu4, res.fu5, res.fu6, record_words);
    // The status has to be 0 even when a capacity is exceeded; that outcome comes back through the
    // returned limit, which the caller checks.
    EXPECT_EQ(status, 0);
    return lim;
  }
  tes::CalcRecord bgv;
};

// Both positions hold the same six words on purpose: the schedule has to fold them into one and
// renumber the placements that point at the second.
fdcalc::Results example_a() {
  fdcalc::Results res;
  res.position({12, 1, 0, -190, 1890, 220});
  res.position({12, 1, 0, -190, 1890, 220});
  fdcalc::example_a_placements(res, 1.5707964f, 2.0f);  // pi / 2 to the float's precision: snapped
  return res;
}

TEST_F(Schedule, ExampleAOnePositionThenTheJob) {
  fdcalc::Results res = example_a();
  // Six placements of 8 words and two positions of 6 words, with each counter one past the last
  // word: 6 x 8 + 1 = 49 and 2 x 6 + 1 = 13.
  ASSERT_EQ(res.n4, 49);
  ASSERT_EQ(res.n6, 13);
  ASSERT_EQ(run(res), ResultLimit::none);
  EXPECT_EQ(res.n4, 49);
  // FU5 holds the start of each position plus one end address, and n5 is the next free entry after
  // that. One position therefore gives n5 = 3, and n5 - 2 is the number of positions.
  EXPECT_EQ(res.n5, 3);
  EXPECT_EQ(res.n6, 7);
  EXPECT_EQ(boka.BV(3), 48.0f);
  EXPECT_EQ(boka.BV(4), 1.0f);
  EXPECT_EQ(boka.BV(6), 1.0f);
  EXPECT_EQ(boka.BV(5), 0.0f);
  EXPECT_EQ(boka.BV(7), 0.0f);
  EXPECT_EQ(boka.BV(20), 1.0f);
  EXPECT_EQ(boka.BV(21), 1.0f);
  EXPECT_EQ(res.w5(1), 1.0f);
  EXPECT_EQ(res.w5(2), 7.0f);
  const float shape[] = {12, 1, 0, -190, 1890, 220};
  for (long k = 1; k <= 6; ++k) EXPECT_EQ(res.w6(k), shape[k - 1]);
  // Word 1 of a row is its position number and word 7 its angle. The first three rows lie at pi /
  // 2 and the last three at 0, and after the merge they share number 1.
  for (long i = 0; i < 6; ++i) {
    EXPECT_EQ(res.w4(8 * i + 1), 1.0f) << i;
    EXPECT_EQ(res.w4(8 * i + 7), i < 3 ? kHalfPi : 0.0f) << i;
  }
  EXPECT_EQ(res.w4(4), 85.0f);
  EXPECT_EQ(res.w4(8 * 3 + 5), 85.0f);
  // FU2 holds one copy of the shape words per row.
  const auto fu2 = fdtest::read_bytes(p1w() / "FU2");
  // Six rows with 6 shape words make 36 words or 144 bytes, which take two records of 80 bytes.
  // The sixth copy starts at word 5 x 6 + 1 = 31.
  ASSERT_EQ(fu2.size(), 2u * 80u);
  EXPECT_EQ(fdtest::word_real(fu2, 31), 12.0f);
  EXPECT_EQ(fdtest::word_real(fu2, 36), 220.0f);

  fdcalc::example_a_footing();
  // The conversion is handed just the three arrays, so the number of positions (3 - 2 = 1) and of
  // rows (48 / 8 = 6) must be in JOBI before the check and the conversion run.
  fundih.JOBI(60) = res.n5 - 2;
  fundih.JOBI(61) = static_cast<std::int32_t>(boka.BV(3)) / 8;
  ASSERT_EQ(tes::bokrbf_check(res.fu4, res.fu5, res.fu6), ResultLimit::none);
  tes::Bokrbf(res.fu4, res.fu5, res.fu6);
  EXPECT_EQ(fundih.JOBI(50), 942);
  EXPECT_EQ(bokbew.PSC(1, 1), 3);
  // The length is the sum of the legs without their signs, in metres: 190 + 1890 + 220 = 2300 mm.
  EXPECT_NEAR(bokbew.PSR(1, 3), 2.30f, 1e-6);
  EXPECT_NEAR(bokbew.PLR(2, 1), -0.745f, 1e-6);
  EXPECT_NEAR(bokbew.PLR(5, 2), -0.74f, 1e-6);
  EXPECT_EQ(bokbew.PLC(3, 2), 2);
  EXPECT_EQ(bokbew.PLC(6, 2), 3);
}

// The angles stand in words 3 to 6 and not in the angle word 7, so the test shows that snapping
// goes by value. The window is lopsided: 3.14155, about 0.00004 below, is snapped, while 3.1416,
// about 0.00001 above, stays as it is.
TEST_F(Schedule, AngleSnapping) {
  fdcalc::Results res;
  res.position({12, 1, 0, 0, 1000, 0});
  res.placement({1, 1, 3.14155f, 3.1416f, 4.71235f, 1.57075f, 0, 0});
  ASSERT_EQ(run(res), ResultLimit::none);
  EXPECT_EQ(res.w4(3), 3.14159012f);
  EXPECT_EQ(res.w4(4), 3.1416f);
  EXPECT_EQ(res.w4(5), 4.7123385f);
  EXPECT_EQ(res.w4(6), 1.5707951f);
}

TEST_F(Schedule, CancelledOnlyPlacementRemovesItsPosition) {
  fdcalc::Results res;
  res.position({12, 1, 0, 0, 1000, 0});
  res.position({14, 1, 0, 0, 1500, 0});
  res.position({16, 1, 0, 0, 2000, 0});
  res.placement({1, 2, 100, 0, 0, 0, 0, 0});
  res.placement({2, 0, 100, 0, 0, 0, 0, 0});  // cancelled
  res.placement({3, 3, 100, 0, 0, 0, 0, 0});
  ASSERT_EQ(run(res), ResultLimit::none);
  // Two rows of 8 words remain. Position 2 loses its one placement and disappears with its shape
  // words, so the 16 mm position moves up to number 2, its words start at 7, and the third
  // placement is renumbered from 3 to 2.
  EXPECT_EQ(boka.BV(3), 16.0f);
  EXPECT_EQ(res.n5, 4);
  EXPECT_EQ(res.n6, 13);
  EXPECT_EQ(res.w4(1), 1.0f);
  EXPECT_EQ(res.w4(2), 2.0f);
  EXPECT_EQ(res.w4(9), 2.0f);
  EXPECT_EQ(res.w4(10), 3.0f);
  EXPECT_EQ(res.w5(2), 7.0f);
  EXPECT_EQ(res.w5(3), 13.0f);
  EXPECT_EQ(res.w6(7), 16.0f);
  EXPECT_EQ(boka.BV(6), 2.0f);
  EXPECT_EQ(boka.BV(20), 2.0f);
}

TEST_F(Schedule, NoPlacements) {
  fdcalc::Results res;
  // These values are markers: without placements the schedule must leave FU5 and n5 untouched, yet
  // clear its result words in BV, such as the 3 in BV(10).
  res.n5 = 9;
  res.fu5[0] = 5.0f;
  boka.BV(10) = 3.0f;
  ASSERT_EQ(run(res), ResultLimit::none);
  EXPECT_EQ(boka.BV(3), 0.0f);
  EXPECT_EQ(res.n4, 1);
  EXPECT_EQ(res.n6, 1);
  EXPECT_EQ(res.n5, 9);
  EXPECT_EQ(res.w5(1), 5.0f);
  for (long i = 4; i <= 21; ++i) {
    // Words 16 to 19 are left out of the check, so this test says nothing about their values after
    // an empty run.
    if (i < 16 || i > 19) {
      EXPECT_EQ(boka.BV(i), 0.0f) << i;
    }
  }
}

TEST_F(Schedule, PunchingDigitsAndDoubledRows) {
  fdcalc::Results res;
  res.position({12, 107, 0, -876, 1242, 120});
  res.placement({1, 3, 200, 500, 400, 100, kHalfPi, 2.3f});
  ASSERT_EQ(run(res, 1.0f), ResultLimit::none);
  EXPECT_EQ(boka.BV(17), 1.0f);  // 2.3 is 2.29999995: digit 2
  // One placement of shape 107 comes out as two rows under the same number with kind 1. With kind
  // 3, further down, the same input gives a single row.
  EXPECT_EQ(boka.BV(3), 16.0f);  // pass 1 and pass 3
  EXPECT_EQ(res.w4(9), 1.0f);
  EXPECT_EQ(boka.BV(12), 1.0f);
  EXPECT_EQ(boka.BV(10), 120.0f);
  EXPECT_EQ(boka.BV(11), 0.0f);  // shape word 7 lies past the six words: 0
  EXPECT_EQ(boka.BV(21), 2.0f);

  fdcalc::Results block;
  block.position({12, 107, 0, -876, 1242, 120});
  block.placement({1, 3, 200, 500, 400, 100, kHalfPi, 2.3f});
  // The first run left 1 here and boka is shared, so the word is cleared by hand; the check after
  // the run then shows that kind 3 does not set it.
  boka.BV(17) = 0.0f;
  ASSERT_EQ(run(block, 3.0f), ResultLimit::none);
  EXPECT_EQ(boka.BV(17), 0.0f);
  EXPECT_EQ(boka.BV(3), 8.0f);
}

TEST_F(Schedule, BendingExtents) {
  fdcalc::Results res;
  res.position({12, 2, 0, 0, 0, 0, 400, 300, 600, 250.7f});  // word 10: extent 250
  // The sums run over words 3, 5 and 7: 100, then 100 - 300 = -200, then -200 + 100 = -100. The
  // extent is highest minus lowest, 100 + 200 = 300.
  res.position({12, 3, 100, 200, -300, 50, 100, 80});  // sums 100, -200, -100: extent 300
  res.placement({1, 2, 100, 0, 0, 0, 0, 0});
  res.placement({2, 2, 100, 0, 0, 0, kPi, 0});
  res.placement({2, 2, 100, 0, 0, 0, -kHalfPi, 0});
  ASSERT_EQ(run(res), ResultLimit::none);
  // Rows: the polygon at -pi/2 (number 1), the bar at 0 (2), the polygon at pi (1). In the
  // first direction the polygon's row follows a higher number and is not counted again.
  EXPECT_EQ(res.w4(1), 1.0f);
  EXPECT_EQ(res.w4(9), 2.0f);
  EXPECT_EQ(res.w4(17), 1.0f);
  // BV(6) and BV(7) take the rows at 0 and pi, BV(4) and BV(5) those at -pi / 2 and pi / 2: first
  // the number of positions, then the extent. BV(7) is 250 and not 300 because the polygon's row
  // at pi is not counted again.
  EXPECT_EQ(boka.BV(6), 1.0f);
  EXPECT_EQ(boka.BV(7), 250.0f);
  EXPECT_EQ(boka.BV(4), 1.0f);
  EXPECT_EQ(boka.BV(5), 300.0f);
  EXPECT_EQ(boka.BV(20), 2.0f);
}

TEST_F(Schedule, RepeatRequestBuildsOnceMore) {
  fdcalc::Results once = example_a();
  ASSERT_EQ(run(once), ResultLimit::none);
  // Copies, taken before the second run, serve as the reference: a repeated build has to replace
  // the first one, not append to it.
  const std::vector<float> fu4 = once.fu4, fu5 = once.fu5, fu6 = once.fu6;
  boka.BV.fill(0.0f);
  fdcalc::Results twice = example_a();
  // The request must be set after BV is cleared and before the run. BV(45) = 1 afterwards shows
  // that the repeat took place.
  boka.BV(44) = 1.0f;
  ASSERT_EQ(run(twice), ResultLimit::none);
  EXPECT_EQ(boka.BV(45), 1.0f);
  EXPECT_EQ(twice.fu4, fu4);
  EXPECT_EQ(twice.fu5, fu5);
  EXPECT_EQ(twice.fu6, fu6);
  EXPECT_EQ(twice.n4, once.n4);
  EXPECT_EQ(twice.n5, once.n5);
  EXPECT_EQ(twice.n6, once.n6);
}

TEST_F(Schedule, CapacitiesComeBackAsTheLimit) {
  {
    fdcalc::Results res;
    res.position({12, 1, 0, 0, 1000, 0});
    // The 61st row is the first one too many; the next block shows that exactly 60 still pass.
    for (int i = 0; i < 61; ++i) res.placement({1, 1, 100, 0, 0, 0, 0, 0});
    boka.BV(2) = 1.0f;
    EXPECT_EQ(run(res), ResultLimit::schedule_rows);
  }
  {
    fdcalc::Results res;
    res.position({12, 1, 0, 0, 1000, 0});
    for (int i = 0; i < 60; ++i) res.placement({1, 1, 100, 0, 0, 0, 0, 0});
    EXPECT_EQ(run(res), ResultLimit::none);
  }
  {
    fdcalc::Results res;
    res.position({12, 3, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});  // 22 words
    res.placement({1, 1, 100, 0, 0, 0, 0, 0});
    EXPECT_EQ(run(res), ResultLimit::shape_words);
  }
  {
    fdcalc::Results res;
    res.position({12, 3, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});  // 21 words
    res.placement({1, 1, 100, 0, 0, 0, 0, 0});
    EXPECT_EQ(run(res), ResultLimit::none);
  }
  {
    fdcalc::Results res;
    res.position({12, 1, 0, 0, 1000, 0});
    res.placement({1, 1, 100, 0, 0, 0, 0, 0});
    // fu5[1] is W5(2), the end address of position 1. Setting it from 7 to 0 puts it before the
    // start address 1.
    res.fu5[1] = 0.0f;  // the end address before the start
    EXPECT_EQ(run(res), ResultLimit::fu5_order);
  }
}

// Example C's pocket: hoops (103) and the walls (107) of the sides 1, 3, 2, 4.
fdcalc::Results example_c(std::int32_t record_words) {
  fdcalc::Results res;
  res.position({6, 103, 0, 601, 601, 601, 601, 68, 68});
  res.position({12, 107, 0, -876, 1242, 120});
  res.position({12, 107, 0, -876, 1242, 120});
  res.position({12, 107, 0, -864, 1242, 120});
  res.position({12, 107, 0, -864, 1242, 120});
  const std::vector<std::vector<float>> rec = {
      {1, 2, 39, 699.5f, 699.5f, 911, kHalfPi, 1.1f}, {1, 7, 78, 699.5f, 699.5f, 404, kHalfPi, 1.1f},
      {2, 4, 194.67f, 714, 714, 950, 0, 2.2f},        {3, 3, 280, 1286, 726, 950, kPi, 4.4f},
      {4, 2, 500, 756, 1286, 950, -kHalfPi, 3.3f},    {5, 3, 250, 756, 714, 950, kHalfPi, 1.1f}};
  for (const auto& r : rec) {
    std::vector<float> words = r;
    // The two extra words are markers. The schedule has to step through the input by the record
    // width and drop them, since its output rows have 8 words whatever the input width.
    if (record_words == 10) {
      words.push_back(77.0f);
      words.push_back(88.0f);
    }
    res.placement(words);
  }
  return res;
}

TEST_F(Schedule, ExampleCPocketPositionsAndJobShapes) {
  std::vector<float> first_fu4;
  for (const std::int32_t rw : {8, 10}) {
    SCOPED_TRACE(rw);
    tes::Lib44n0();
    boka.BV.fill(0.0f);
    fdcalc::Results res = example_c(rw);
    ASSERT_EQ(run(res, 4.0f, rw), ResultLimit::none);
    EXPECT_EQ(boka.BV(3), 48.0f);
    // Five positions shrink to three, as the walls are equal in pairs. The hoop shape has 9 words
    // and each wall shape 6, so the starts are 1, 10, 16 and the end address is 22.
    EXPECT_EQ(res.n5, 5);
    EXPECT_EQ(res.w5(1), 1.0f);
    EXPECT_EQ(res.w5(2), 10.0f);
    EXPECT_EQ(res.w5(3), 16.0f);
    EXPECT_EQ(res.w5(4), 22.0f);
    EXPECT_EQ(res.w6(13), -864.0f);  // walls 2 / 4 come first (pass 1)
    EXPECT_EQ(res.w6(19), -876.0f);
    const float numbers[] = {1, 1, 2, 2, 3, 3};
    for (long i = 0; i < 6; ++i) EXPECT_EQ(res.w4(8 * i + 1), numbers[i]) << i;
    // Just the 48 words of the finished rows are compared, because the 10-word input filled 60
    // words and what lies behind the rows is not part of the result.
    std::vector<float> fu4(res.fu4.begin(), res.fu4.begin() + 48);
    if (rw == 8) {
      first_fu4 = fu4;
    } else {
      EXPECT_EQ(fu4, first_fu4);
    }

    tes::bokgeo.GEO(1) = 2.0f;
    tes::bokgeo.GEO(2) = 2.0f;
    tes::bokgeo.GEO(3) = 1.0f;
    tes::bokgeo.GEO(4) = 1.0f;
    tes::bokgeo.GEO(6) = 1.0f;
    fundih.JOBI(1) = 4;
    fundih.JOBI(60) = res.n5 - 2;
    fundih.JOBI(61) = 6;
    ASSERT_EQ(tes::bokrbf_check(res.fu4, res.fu5, res.fu6), ResultLimit::none);
    tes::Bokrbf(res.fu4, res.fu5, res.fu6);
    EXPECT_EQ(bokbew.PSC(1, 1), 8);
    const float hoop[] = {0.601f, 0.601f, 0.601f, 0.601f, 0.068f};
    for (long j = 0; j < 5; ++j) EXPECT_FLOAT_EQ(bokbew.PSR(1, 5 + j), hoop[j]);
    for (long p = 2; p <= 3; ++p) {
      EXPECT_EQ(bokbew.PSC(p, 1), 3);
      // The conversion drops the sign and turns mm into m: -864 becomes 0.864. Position 2 is the
      // wall shape that pass 1 reached first, not the second one of the input.
      EXPECT_FLOAT_EQ(bokbew.PSR(p, 5), p == 2 ? 0.864f : 0.876f);
      EXPECT_FLOAT_EQ(bokbew.PSR(p, 6), 1.242f);
      EXPECT_FLOAT_EQ(bokbew.PSR(p, 7), 0.12f);
    }
    EXPECT_EQ(bokbew.PLC(1, 4), 5);
    EXPECT_EQ(bokbew.PLC(1, 2), 1);
    // PLI holds whole degrees from 0 upward, so the row at -pi / 2 comes out as 270.
    const int angles[] = {270, 90, 0, 180};
    const int directions[] = {2, 2, 3, 3};
    for (long i = 3; i <= 6; ++i) {
      EXPECT_EQ(bokbew.PLC(i, 4), 7) << i;
      EXPECT_EQ(bokbew.PLI(i), angles[i - 3]) << i;
      EXPECT_EQ(bokbew.PLC(i, 2), directions[i - 3]) << i;
    }
  }
}

}  // namespace
