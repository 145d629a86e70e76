// The dimension chains: the segment lists of each footing kind sum to the dimension they
// split, vanishing segments are dropped, and a side code without bits draws nothing.
#include <numeric>

#include "draw_fixture.h"
#include "incl/bokgeo.h"

namespace drawtest {
namespace {

using tes::bokdraw;

// The kinds of the golden drawings: single (with slope), pocket and block footing.
const char* kSingle =
    "JOBI(1) = 5\n"
    "GEO(1) = 2.2 1.8 0.7 1.0 0.4 0.8 0.3\n"
    "GEO(10) = 0.4 0.4 0.1 0.15\n"
    "GEO(45) = 0.1 0.2\n";
const char* const kPocket = kChainPocket;
const char* const kBlock = kChainBlock;

class Chains : public DrawTest {
 protected:
  // The chain left in the state after the chains of one side of a view, and its sum.
  double last_chain(std::uint8_t kind, std::uint8_t side, std::int32_t& n) {
    bokdraw.chain_n = -1;
    drawn([&] { tes::Bknzfs(kind, 100, 80, s, 1, side); });
    n = bokdraw.chain_n;
    double sum = 0;
    for (long k = 1; k <= n; ++k) sum += bokdraw.chain(k);
    return sum;
  }
  static double G(long k) { return tes::bokgeo.GEO(k); }
  const float s = 50.0f;
};

TEST_F(Chains, ListsSumToTheirDimensions) {
  struct C {
    const char* job;
    std::uint8_t kind, side;
    long total;       // GEO index of the sum, or 0 for the ones below
    int count;        // segments left
  };
  std::int32_t n = 0;
  for (const C& c : {C{kSingle, 1, 4, 1, 7}, C{kSingle, 1, 2, 2, 7}, C{kPocket, 1, 4, 1, 5}, C{kPocket, 1, 2, 2, 5},
                     C{kBlock, 1, 4, 1, 9}, C{kBlock, 1, 2, 2, 9}, C{kBlock, 3, 1, 1, 9}, C{kBlock, 2, 8, 2, 9}}) {
    job(c.job);
    const double sum = last_chain(c.kind, c.side, n);
    EXPECT_NEAR(sum, G(c.total) * s, 1e-3) << c.job << " kind " << int(c.kind) << " side " << int(c.side);
    EXPECT_EQ(n, c.count) << c.job << " kind " << int(c.kind) << " side " << int(c.side);
  }
  // The wall ring WX of the pocket footing: the last chain of the section along x's high-y
  // side and of the plan's low-y side.
  job(kPocket);
  EXPECT_NEAR(last_chain(3, 4, n), G(22) * s, 1e-3);
  EXPECT_EQ(n, 3);
  EXPECT_NEAR(last_chain(1, 1, n), G(22) * s, 1e-3);
  EXPECT_EQ(n, 3);
  // The block footing's pocket opening QX in the plan (the last chain of the low-y side).
  job(kBlock);
  EXPECT_NEAR(last_chain(1, 1, n), G(38) * s, 1e-3);
  EXPECT_EQ(n, 3);
}

TEST_F(Chains, FlatTopKeepsOnlyTheColumnSegments) {
  job("JOBI(1) = 1\nGEO(1) = 2 1.5 0.6 1 0.3 0.75 0.3\nGEO(10) = 0.6 0.6\n");
  std::int32_t n = 0;
  EXPECT_NEAR(last_chain(1, 4, n), 2.0 * s, 1e-3);
  EXPECT_EQ(n, 3);
  // The edge height chain of the section along x has one segment.
  EXPECT_NEAR(last_chain(3, 8, n), 0.6 * s, 1e-3);
  EXPECT_EQ(n, 1);
}

TEST_F(Chains, SideCodeZeroWritesOnlyTheStartRecords) {
  job(kPocket);
  for (std::uint8_t kind : {1, 2, 3})
    for (const Record& r : drawn([&] { tes::Bknzfs(kind, 100, 80, s, 1, 0); }))
      EXPECT_TRUE(r.op != 4 && r.op != 5 && r.op != 6 && r.op != 8) << r.op;
}

}  // namespace
}  // namespace drawtest
