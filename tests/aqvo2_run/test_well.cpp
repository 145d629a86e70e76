// A well between two fixed lines at the same depth: a source point (kind 6) inside a
// balance box (kind 4), the mesh generated around both. The heads obey the maximum
// principle: the well's node is the shallowest, no node is deeper than the fixed lines.
#include <cmath>
#include <cstdint>
#include <vector>

#include "run_fixture.h"

namespace aqvo2run {
namespace {

using tes::aqvocm;

TEST_F(RunTest, WellNodeIsTheShallowest) {
  well_strip();
  run();
  ASSERT_EQ(aqvocm.STATE, 0);
  const Arb2 a = arb2();
  const long c = a.column_of(50);
  ASSERT_GE(c, 0);
  long well = -1;
  for (std::size_t j = 0; j < a.heads.size(); ++j) {
    if (a.y[j][static_cast<std::size_t>(c)] == 5.0f) well = static_cast<long>(j);
  }
  ASSERT_GE(well, 0);
  EXPECT_EQ(a.code[static_cast<std::size_t>(well)][static_cast<std::size_t>(c)] % 1000, 601) << "the well's code";
  const float h = a.heads[static_cast<std::size_t>(well)][static_cast<std::size_t>(c)];
  EXPECT_LT(h, 2.0f) << "the well's node is shallower";
  for (std::size_t j = 0; j < a.heads.size(); ++j) {
    for (std::size_t i = 0; i < a.x.size(); ++i) {
      const float v = std::fabs(a.heads[j][i]);
      EXPECT_LE(v, 2.0 + 1e-5) << "x " << a.x[i] << " row " << j;
      EXPECT_GE(v, h) << "x " << a.x[i] << " row " << j;
    }
  }
}

}  // namespace
}  // namespace aqvo2run
