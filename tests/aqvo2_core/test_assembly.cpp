// Equation rows of a 3 x 3 grid against values worked out by hand: uneven columns, node y
// different in every column, transmissivities from the heads (value b 0), a prescribed
// node in two corners, a source in the middle.
#include <cmath>
#include <cstdint>
#include <vector>

#include "core_fixture.h"
#include "groundwater/aqvo2/assembly.h"

namespace aqvo2test {
namespace {

using tes::aqvocm;

class AssemblyTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    set_mesh({0, 10, 30}, {0, 5, 10});
    tes::node_y(2, 1) = 4;
    tes::node_y(2, 3) = 6;
    open_stores(tes::StoreBacking::File);
    const float heads[3][3] = {{1, 2, -3}, {2, 3, 4}, {-5, 4, 6}};
    for (long j = 1; j <= 3; ++j) {
      const std::vector<float> zero(3, 0.0f), bottom(3, 20.0f);
      std::vector<float> source(3, 0.0f);
      if (j == 2) source[1] = 2.0f;
      tes::write_block_row(tes::kBlockHeads, j, heads[j - 1]);
      tes::write_block_row(tes::kBlockBoundary0, j, zero.data());
      tes::write_block_row(tes::kBlockBoundary0 + 1, j, bottom.data());
      tes::write_block_row(tes::kBlockReference, j, zero.data());
      tes::write_block_row(tes::kBlockSource, j, source.data());
    }
  }
  // Equation row of node (j, i): positions 1 .. 10.
  std::vector<float> equation(long j, long i) {
    std::vector<float> row(10);
    tes::aqvo_lgl.read(3 * (j - 1) + i, row.data(), row.size());
    return row;
  }
  static void expect_row(const std::vector<float>& got, const std::vector<double>& want, const char* why) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
      EXPECT_NEAR(got[k], want[k], 1e-6 * std::fabs(want[k]) + 1e-12) << why << ", position " << k + 1;
    }
  }
};

// Positions: 1 below, 3 left, 4 diagonal, 5 right, 7 above, 9 right-hand side, 10 flag.
TEST_F(AssemblyTest, SteadyRowsMatchHandValues) {
  tes::Sb7000();
  ASSERT_EQ(aqvocm.STATE, 0);
  // Corner (1, 1): widths (x2 - x1)/2 = 5 and (y(2,1) - y(1,1))/2 = 2.
  expect_row(equation(1, 1), {0, 0, 0, -0.026825, 0.0037, 0, 0.023125, 0, 0, 0}, "corner");
  // Inner node (2, 2) with the source 2/1000 on the right-hand side.
  expect_row(equation(2, 2), {0.0525, 0, 0.00875, -0.114875, 0.004125, 0, 0.0495, 0, 0.002, 0}, "inner");
  // Last row, inner column: the link below uses (x3 - x2)/2 = 10; the prescribed left
  // neighbour (head 5) moves to the right-hand side.
  expect_row(equation(3, 2), {0.033, 0, 0, -0.03875, 0.001875, 0, 0, 0, -0.019375, 0}, "last row");
  expect_row(equation(3, 3), {0.0375, 0, 0.0015, -0.039, 0, 0, 0, 0, 0, 0}, "last corner");
  expect_row(equation(1, 3), {0, 0, 0, 0, 0, 0, 0, 0, 0, -1}, "prescribed");
  // The prescribed node (1, 3) is the right neighbour of (1, 2): its head 3 goes right.
  const std::vector<float> e12 = equation(1, 2);
  EXPECT_EQ(e12[4], 0.0f);
  EXPECT_LT(e12[8], 0.0f);
}

// The transient row adds the storage conductance over the full width (x3 - x1)/2 = 15 in
// the last row: 15 x 2.5 x 0.2 / 10 = 0.75, and 0.75 x 4 off the right-hand side.
TEST_F(AssemblyTest, TransientRowAddsTheStorageTerm) {
  aqvocm.KIND = tes::kTransient;
  aqvocm.DT = 10.0f;
  aqvocm.STATE = 3;
  tes::Sb8000();
  ASSERT_EQ(aqvocm.STATE, 0);
  expect_row(equation(3, 2), {0.033, 0, 0, -0.78875, 0.001875, 0, 0, 0, -3.019375, 0}, "last row");
}

// A head beyond the last boundary: the steady assembly leaves 362 to its caller, the
// transient one shows texts 362-364 and leaves 1.
TEST_F(AssemblyTest, HeadBeyondTheLastBoundary) {
  const float deep[3] = {1, 25, 1};
  tes::write_block_row(tes::kBlockHeads, 3, deep);
  tes::Sb7000();
  EXPECT_EQ(aqvocm.STATE, tes::kStateBottom);
  EXPECT_TRUE(box_ranges().empty());
  aqvocm.KIND = tes::kTransient;
  aqvocm.DT = 10.0f;
  tes::Sb8000();
  EXPECT_EQ(aqvocm.STATE, tes::kStateFailed);
  EXPECT_EQ(box_ranges(), std::vector<std::string>{"362-364"});
}

}  // namespace
}  // namespace aqvo2test
