// Heads of simple aquifers against their closed-form solutions, assembled and solved
// through the grid work file and the equation file.
#include <bit>
#include <cmath>
#include <vector>

#include "core_fixture.h"

namespace aqvo2test {
namespace {

using tes::aqvocm;

const std::vector<float> kColumns = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
// Uneven columns: the closed forms hold on any columns.
const std::vector<float> kUneven = {0, 4, 10, 13, 25, 50, 52, 71, 90, 96, 100};

class FlowTest : public CoreTest, public ::testing::WithParamInterface<tes::StoreBacking> {};

// Confined strip between the heads 1 (x = 10) and 3 (x = 90): linear between them, the
// fixed values outside. A second solution repeats the first bit for bit.
TEST_P(FlowTest, ConfinedStripIsLinear) {
  for (const auto& xs : {kColumns, kUneven}) {
    strip_model();
    set_mesh(xs, {0, 10});
    fixed_lines(1, 3);
    for (int b = 1; b <= 4; ++b) aqvocm.BVA(b) = 4, aqvocm.BVB(b) = 4;
    open_stores(GetParam());
    prepare();
    solve_steady();
    for (long j = 1; j <= 2; ++j) {
      const std::vector<float> h = block_row(tes::kBlockHeads, j);
      for (std::size_t i = 0; i < xs.size(); ++i) {
        const double x = xs[i];
        const double expect = x < 10 ? 1 : x > 90 ? 3 : 1 + (x - 10) / 40;
        EXPECT_NEAR(std::fabs(h[i]), expect, 1e-6 * expect) << "x " << x << " row " << j;
        if (x == 10 || x == 90) {
          EXPECT_LT(h[i], 0.0f) << "a fixed node stays prescribed";
        }
      }
    }
    solve_steady();
    EXPECT_EQ(aqvocm.SUMCHG, 0.0f);
    EXPECT_EQ(aqvocm.MAXCHG, 0.0f);
  }
}

// Unconfined strip (value b 0, so the saturated thickness is 20 - h): the Dupuit
// solution (20 - h)^2 = 225 - 125 (x - 10) / 80 between the fixed heads 5 and 10, found
// by repeated solutions with the transmissivities of the last heads.
TEST_P(FlowTest, UnconfinedStripFollowsDupuit) {
  for (const auto& xs : {kColumns, kUneven}) {
    strip_model();
    aqvocm.IANF = 2;
    set_mesh(xs, {0, 10});
    fixed_lines(5, 10);
    for (int b = 1; b <= 4; ++b) aqvocm.BVA(b) = 5;
    open_stores(GetParam());
    prepare();
    int solves = 0;
    do {
      solve_steady();
      ++solves;
    } while (std::fabs(aqvocm.MAXCHG) > 1e-6f && solves < 200);
    ASSERT_LT(solves, 200);
    const std::vector<float> h = block_row(tes::kBlockHeads, 1);
    for (std::size_t i = 0; i < xs.size(); ++i) {
      const double x = xs[i];
      double expect = x < 10 ? 5 : x > 90 ? 10 : 20 - std::sqrt(225 - 125 * (x - 10) / 80);
      EXPECT_NEAR(std::fabs(h[i]), expect, 1e-4) << "x " << x;
      if (x == 50) {
        EXPECT_NEAR(std::fabs(h[i]), 7.2525, 1e-4);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Backings, FlowTest, ::testing::Values(tes::StoreBacking::File, tes::StoreBacking::Memory));

// The same run in both backings gives the same bits, and the memory backing leaves the
// same file in the work folder when it is closed.
TEST_F(CoreTest, BackingsGiveTheSameBits) {
  std::vector<float> heads[2];
  std::vector<float> rnd_bytes[2];
  int k = 0;
  for (tes::StoreBacking backing : {tes::StoreBacking::File, tes::StoreBacking::Memory}) {
    strip_model();
    aqvocm.IANF = 2;
    set_mesh(kUneven, {0, 3, 10});
    fixed_lines(5, 10);
    for (int b = 1; b <= 4; ++b) aqvocm.BVA(b) = 5;
    open_stores(backing, k == 0 ? "f" : "m");
    prepare();
    for (int n = 0; n < 5; ++n) solve_steady();
    heads[k] = block(tes::kBlockHeads);
    close_stores();
    // Read the closed file back through a file store.
    tes::aqvo_rnd.open(tes::StoreBacking::File, 4, (home_ / (k == 0 ? "aqvof.rnd" : "aqvom.rnd")).string(),
                       4 * static_cast<std::size_t>(tes::grid_columns()));
    rnd_bytes[k] = block(tes::kBlockHeads);
    EXPECT_EQ(tes::aqvo_rnd.records(), 30L * 3) << "blocks 1 to 30 of three rows";
    tes::aqvo_rnd.close();
    ++k;
  }
  ASSERT_EQ(heads[0].size(), heads[1].size());
  for (std::size_t n = 0; n < heads[0].size(); ++n) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(heads[0][n]), std::bit_cast<std::uint32_t>(heads[1][n])) << n;
  }
  EXPECT_EQ(rnd_bytes[0], heads[0]);
  EXPECT_EQ(rnd_bytes[1], heads[1]);
}

// The grid is addressed (row, column) while the model keeps (column, row): on a mesh of
// 4 columns and 3 rows with a different y at every node, block 1 row j holds y(j, 1..4)
// and block 29 the codes of row j.
TEST_F(CoreTest, AccessorOnANonSquareMesh) {
  set_mesh({0, 30, 60, 100}, {0, 5, 10});
  for (long j = 1; j <= 3; ++j) {
    for (long i = 1; i <= 4; ++i) {
      tes::node_y(j, i) = static_cast<float>(10 * j + i) / 4;  // y within the net
      tes::node_code(j, i) = static_cast<std::int32_t>(600 * (j == 2 && i == 3));
    }
  }
  set_element(6, 0 + 1, {60, 5, 7.5f});
  aqvocm.KC(3, 2) = 601;  // column 3, row 2
  EXPECT_EQ(tes::node_code(2, 3), 601);
  EXPECT_EQ(tes::node_y(3, 2), aqvocm.YN(2, 3));
  open_stores(tes::StoreBacking::Memory);
  prepare();
  for (long j = 1; j <= 3; ++j) {
    const std::vector<float> y = block_row(tes::kBlockNodeY, j);
    const std::vector<std::int32_t> c = code_row(j);
    const std::vector<float> q = block_row(tes::kBlockSource, j);
    ASSERT_EQ(y.size(), 4u);
    for (long i = 1; i <= 4; ++i) {
      EXPECT_EQ(y[static_cast<std::size_t>(i - 1)], static_cast<float>(10 * j + i) / 4) << j << "," << i;
      EXPECT_EQ(c[static_cast<std::size_t>(i - 1)], j == 2 && i == 3 ? 601 : 0);
      EXPECT_EQ(q[static_cast<std::size_t>(i - 1)], j == 2 && i == 3 ? 7.5f : 0.0f);
    }
  }
}

}  // namespace
}  // namespace aqvo2test
