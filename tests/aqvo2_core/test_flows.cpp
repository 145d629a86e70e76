// Flows of the final heads: the confined strip's x flows, the repeated last row, the
// one-sided y flows of the first column.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core_fixture.h"

namespace aqvo2test {
namespace {

using tes::aqvocm;

// Between the fixed columns the strip carries T dh/dx = 0.016 / 40 towards x = 0 (the
// heads are depths: -0.4 in thousandths), half of it on the fixed columns, none outside;
// no y flow.
TEST_F(CoreTest, FlowsOfTheConfinedStrip) {
  const std::vector<float> xs = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
  set_mesh(xs, {0, 4, 10});
  fixed_lines(1, 3);
  for (int b = 1; b <= 4; ++b) aqvocm.BVA(b) = 4, aqvocm.BVB(b) = 4;
  open_stores(tes::StoreBacking::Memory);
  prepare();
  solve_steady();
  tes::Sb4000();
  EXPECT_EQ(aqvocm.STATE, 0);
  for (long j = 1; j <= 3; ++j) {
    const std::vector<float> qx = block_row(tes::kBlockFlowX, j), qy = block_row(tes::kBlockBackup, j);
    for (std::size_t i = 0; i < xs.size(); ++i) {
      const float x = xs[i];
      const double expect = x < 10 || x > 90 ? 0.0 : x == 10 || x == 90 ? -0.2 : -0.4;
      EXPECT_NEAR(qx[i] * 1000.0, expect, 1e-5) << "x " << x << " row " << j;
      EXPECT_NEAR(qy[i] * 1000.0, 0.0, 1e-5) << "x " << x << " row " << j;
    }
  }
}

// Heads set by hand on a 3 x 3 grid, T = 0.016 everywhere (value b 4 below every head):
// the last row repeats row 2's x flows; inner rows take central y differences except in
// column 1, which looks only below; the last row's y flow uses rows 2 and 3.
TEST_F(CoreTest, FlowsOfTheWindowRows) {
  set_mesh({0, 10, 30}, {0, 5, 10});
  for (int b = 1; b <= 4; ++b) aqvocm.BVA(b) = 3, aqvocm.BVB(b) = 4;
  open_stores(tes::StoreBacking::Memory);
  tes::Raummo();
  ASSERT_EQ(aqvocm.STATE, 0);
  const float heads[3][3] = {{1, 2, 3}, {-1.5f, 2.5f, 3.5f}, {2, 3.5f, 1}};
  for (long j = 1; j <= 3; ++j) tes::write_block_row(tes::kBlockHeads, j, heads[j - 1]);
  tes::Sb4000();
  ASSERT_EQ(aqvocm.STATE, 0);
  const double t = 0.016;
  // x flows of row 2: one-sided at the ends, central inside, with |h|.
  const std::vector<double> row2 = {t * (1.5 - 2.5) / 10, t * (1.5 - 3.5) / 30, t * (2.5 - 3.5) / 20};
  for (long j : {2L, 3L}) {
    const std::vector<float> qx = block_row(tes::kBlockFlowX, j);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(qx[i], row2[i], 1e-9) << "row " << j << " column " << i + 1;
  }
  const std::vector<float> qy1 = block_row(tes::kBlockBackup, 1), qy2 = block_row(tes::kBlockBackup, 2),
                           qy3 = block_row(tes::kBlockBackup, 3);
  EXPECT_NEAR(qy1[1], t * (2 - 2.5) / 5, 1e-9);
  EXPECT_NEAR(qy2[0], t * (1 - 1.5) / 5, 1e-9) << "column 1 looks below only";
  EXPECT_NEAR(qy2[1], t * (2 - 3.5) / 10, 1e-9);
  EXPECT_NEAR(qy3[2], t * (3.5 - 1) / 5, 1e-9) << "rows 2 and 3 with row 2's T";
}

// A head beyond the last boundary: the pass completes, shows 362-364 once and leaves 362.
TEST_F(CoreTest, FlowsKeepTheFirstRowState) {
  set_mesh({0, 10, 30}, {0, 5, 10});
  for (int b = 1; b <= 4; ++b) aqvocm.BVA(b) = 3, aqvocm.BVB(b) = 4;
  open_stores(tes::StoreBacking::Memory);
  tes::Raummo();
  const float deep[3] = {1, 25, 1}, flat[3] = {1, 1, 1};
  tes::write_block_row(tes::kBlockHeads, 1, flat);
  tes::write_block_row(tes::kBlockHeads, 2, deep);
  tes::write_block_row(tes::kBlockHeads, 3, flat);
  tes::Sb4000();
  EXPECT_EQ(aqvocm.STATE, tes::kStateBottom);
  EXPECT_EQ(box_ranges(), std::vector<std::string>{"362-364"});
}

}  // namespace
}  // namespace aqvo2test
