// The free-surface correction sweep: hand values of one sweep on a 3 x 2 grid, the cut
// to the previous largest change, the clamp at 0, the close-line skip, a zero
// denominator, all nodes prescribed, and convergence to the confined strip's line.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core_fixture.h"

namespace aqvo2test {
namespace {

using tes::aqvocm;

class SweepTest : public CoreTest {
 protected:
  // Columns xs and rows 0 and 10, confined (value b 4, T = 0.016); heads by row.
  void grid(const std::vector<float>& xs, const std::vector<std::vector<float>>& heads, float value_b = 4) {
    aqvocm.STATE = 0;
    set_mesh(xs, {0, 10});
    for (int b = 1; b <= 4; ++b) aqvocm.BVA(b) = 4, aqvocm.BVB(b) = value_b;
    open_stores(tes::StoreBacking::Memory);
    tes::Raummo();
    ASSERT_EQ(aqvocm.STATE, 0);
    for (long j = 1; j <= 2; ++j) tes::write_block_row(tes::kBlockHeads, j, heads[static_cast<std::size_t>(j - 1)].data());
  }
  std::int32_t sweep(float previous) {
    std::int32_t counter = 4;
    aqvocm.MAXCHG = previous;
    tes::Sb2000(counter);
    return counter;
  }
};

// Node (1, 2): (0.008 x 1 + 0.008 x 3 + 0.016 x 4) / 0.032 = 3. Node (2, 2) takes the new
// 3 from below, over the half column (x3 - x2)/2 = 5 of the last row:
// (0.008 x 1 + 0.008 x 3 + 0.008 x 3) / 0.024 = 7/3.
TEST_F(SweepTest, OneSweepByHand) {
  grid({0, 10, 20}, {{-1, 4, -3}, {-1, 4, -3}});
  EXPECT_EQ(sweep(0), 5);
  EXPECT_EQ(aqvocm.STATE, 0);
  EXPECT_FLOAT_EQ(block_row(tes::kBlockHeads, 1)[1], 3.0f);
  EXPECT_FLOAT_EQ(block_row(tes::kBlockHeads, 2)[1], 7.0f / 3);
  EXPECT_EQ(block_row(tes::kBlockHeads, 1)[0], -1.0f);
  EXPECT_FLOAT_EQ(aqvocm.MAXCHG, 4 - 7.0f / 3);
  EXPECT_FLOAT_EQ(aqvocm.SUMCHG, (1 + 4 - 7.0f / 3) / 6) << "over all six nodes";
}

// With the previous largest change 0.5 each correction is cut to 0.5; the sums and the
// largest change take the uncut values, and the largest change is set back to 0.5.
TEST_F(SweepTest, CorrectionsAreCutToThePreviousLargestChange) {
  grid({0, 10, 20}, {{-1, 4, -3}, {-1, 4, -3}});
  sweep(0.5f);
  EXPECT_FLOAT_EQ(block_row(tes::kBlockHeads, 1)[1], 3.5f);
  EXPECT_FLOAT_EQ(block_row(tes::kBlockHeads, 2)[1], 3.5f);
  EXPECT_FLOAT_EQ(aqvocm.SUMCHG, (1.0f + 1.5f) / 6);
  EXPECT_EQ(aqvocm.MAXCHG, 0.5f);
  // A negative previous change cuts by its magnitude and keeps the correction's sign.
  grid({0, 10, 20}, {{-1, 2, -3}, {-1, 2, -3}});
  sweep(-0.25f);
  EXPECT_FLOAT_EQ(block_row(tes::kBlockHeads, 1)[1], 2.0f);  // the balance is 2 already
  EXPECT_FLOAT_EQ(block_row(tes::kBlockHeads, 2)[1], 2.0f);
}

TEST_F(SweepTest, ANegativeHeadIsStoredAsZero) {
  grid({0, 10, 20}, {{-1, 4, -3}, {-1, 4, -3}});
  const std::vector<float> source = {0, 1000, 0};  // 1 m3/s out of node (1, 2)
  tes::write_block_row(tes::kBlockSource, 1, source.data());
  sweep(0);
  EXPECT_EQ(block_row(tes::kBlockHeads, 1)[1], 0.0f);
  // The new head (0.096 - 1) / 0.032 = -28.25: the change of the magnitude is 4 - 28.25.
  EXPECT_FLOAT_EQ(aqvocm.MAXCHG, -24.25f);
}

// Columns 10 and 10.02 lie closer than 0.025: node (1, 2) passes over column 3 (head
// 15) to column 4, unless column 3's node carries a kind-1 element.
TEST_F(SweepTest, ACloseLineIsPassedOver) {
  const std::vector<float> xs = {0, 10, 10.02f, 20, 30};
  for (std::int32_t code : {0, 101}) {
    grid(xs, {{-1, 2, 15, 4, -5}, {-1, 2, 15, 4, -5}});
    tes::node_code(1, 3) = code;
    sweep(0);
    const float h = block_row(tes::kBlockHeads, 1)[1];
    if (code == 0) {
      const double ct = 0.016 * 5.01 / 10;
      EXPECT_NEAR(h, (0.008 * 1 + 0.008 * 4 + ct * 2) / (0.016 + ct), 1e-5);
    } else {
      EXPECT_GT(h, 14.0f) << "the near column counts";
    }
  }
}

// Value b at the bottom (20) leaves no transmissivity: every free node has a zero
// denominator; one message, the counter 9999, STATE 1, the heads kept.
TEST_F(SweepTest, ZeroDenominator) {
  grid({0, 10, 20}, {{-1, 4, -3}, {-1, 4, -3}}, 20);
  EXPECT_EQ(sweep(0), 9999);
  EXPECT_EQ(aqvocm.STATE, tes::kStateFailed);
  EXPECT_EQ(box_ranges(), std::vector<std::string>{"362-364"});
  EXPECT_EQ(block_row(tes::kBlockHeads, 2), (std::vector<float>{-1, 4, -3}));
}

TEST_F(SweepTest, AllPrescribed) {
  grid({0, 10, 20}, {{-1, -4, -3}, {-1, -4, -3}});
  EXPECT_EQ(sweep(0.5f), 5);
  EXPECT_EQ(aqvocm.SUMCHG, 0.0f);
  EXPECT_EQ(aqvocm.MAXCHG, 0.0f);
  EXPECT_EQ(block_row(tes::kBlockHeads, 1), (std::vector<float>{-1, -4, -3}));
}

// A head beyond the last boundary in a row: the sweep completes, shows 362-364 once and
// leaves 362 for the driver.
TEST_F(SweepTest, HeadBeyondTheLastBoundary) {
  grid({0, 10, 20}, {{-1, 4, -3}, {-1, 25, -3}});
  sweep(0);
  EXPECT_EQ(aqvocm.STATE, tes::kStateBottom);
  EXPECT_EQ(box_ranges(), std::vector<std::string>{"362-364"});
}

// Repeated sweeps on the confined strip reach the straight line between the fixed heads.
TEST_F(SweepTest, SweepsConvergeToTheConfinedLine) {
  set_mesh({0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, {0, 10});
  fixed_lines(1, 3);
  for (int b = 1; b <= 4; ++b) aqvocm.BVA(b) = 4, aqvocm.BVB(b) = 4;
  open_stores(tes::StoreBacking::File);
  prepare();
  std::int32_t counter = 0;
  aqvocm.MAXCHG = 0;
  for (int n = 0; n < 2000 && (n == 0 || std::fabs(aqvocm.MAXCHG) > 1e-7f); ++n) tes::Sb2000(counter);
  ASSERT_EQ(aqvocm.STATE, 0);
  const std::vector<float> h = block_row(tes::kBlockHeads, 1);
  for (long i = 3; i <= 9; ++i) {
    const double x = 10.0 * static_cast<double>(i - 1);
    EXPECT_NEAR(h[static_cast<std::size_t>(i - 1)], 1 + (x - 10) / 40, 1e-4) << x;
  }
}

}  // namespace
}  // namespace aqvo2test
