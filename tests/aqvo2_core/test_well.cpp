// A well in the middle of a square confined aquifer whose edge is held at depth 2: the
// heads are mirror-symmetric, the well node is shallower, and the flows across the edge
// links carry the well's discharge.
#include <cmath>
#include <cstdint>
#include <vector>

#include "core_fixture.h"

namespace aqvo2test {
namespace {

using tes::aqvocm;

TEST_F(CoreTest, WellInASquareAquifer) {
  aqvocm.BY(3) = 100, aqvocm.BY(4) = 100;
  for (int b = 1; b <= 4; ++b) aqvocm.BVA(b) = 2, aqvocm.BVB(b) = 4;
  std::vector<float> lines;
  for (int k = 0; k <= 10; ++k) lines.push_back(10.0f * static_cast<float>(k));
  set_mesh(lines, lines);
  open_stores(tes::StoreBacking::Memory);
  prepare();
  // The edge prescribed at 2, the well (2 l/s in the source block) at (50, 50).
  for (long j = 1; j <= 11; ++j) {
    std::vector<float> h = block_row(tes::kBlockHeads, j), q(11, 0.0f);
    for (long i = 1; i <= 11; ++i) {
      if (j == 1 || j == 11 || i == 1 || i == 11) h[static_cast<std::size_t>(i - 1)] = -2.0f;
    }
    if (j == 6) q[5] = 2.0f;
    tes::write_block_row(tes::kBlockHeads, j, h.data());
    tes::write_block_row(tes::kBlockSource, j, q.data());
  }
  solve_steady();
  std::vector<std::vector<float>> h;
  for (long j = 1; j <= 11; ++j) h.push_back(block_row(tes::kBlockHeads, j));
  for (std::size_t j = 0; j < 11; ++j) {
    for (std::size_t i = 0; i < 11; ++i) {
      EXPECT_NEAR(std::fabs(h[j][i]), std::fabs(h[j][10 - i]), 1e-5) << j << "," << i;
      EXPECT_NEAR(std::fabs(h[j][i]), std::fabs(h[10 - j][i]), 1e-5) << j << "," << i;
      EXPECT_NEAR(std::fabs(h[j][i]), std::fabs(h[i][j]), 1e-5) << j << "," << i;
    }
  }
  EXPECT_LT(h[5][5], 2.0f) << "the well lowers the depth";
  EXPECT_LT(h[5][5], h[5][4]);
  // Every free node balances C (h_nb - h) = Q / 1000; summed, the inner links cancel and
  // the edge links (C = 0.016 x 10 / 10) carry the 0.002 m3/s.
  double edge = 0.0;
  for (std::size_t j = 1; j < 10; ++j) {
    for (std::size_t i = 1; i < 10; ++i) {
      const double c = 0.016;
      if (j == 1) edge += c * (2.0 - h[j][i]);
      if (j == 9) edge += c * (2.0 - h[j][i]);
      if (i == 1) edge += c * (2.0 - h[j][i]);
      if (i == 9) edge += c * (2.0 - h[j][i]);
    }
  }
  EXPECT_NEAR(edge, 0.002, 0.002 * 1e-3);
}

}  // namespace
}  // namespace aqvo2test
