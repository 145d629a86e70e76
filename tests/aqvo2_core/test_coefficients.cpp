// Row coefficients: transmissivity and storage ratio of a node from its head, its layer
// boundaries, its reference value and its element.
#include <cstdint>
#include <string>
#include <vector>

#include "core_fixture.h"

namespace aqvo2test {
namespace {

using tes::aqvocm;

TEST_F(CoreTest, Sb1000Table) {
  struct Case {
    const char* why;
    float lb0, lb1, head, reference;
    std::int32_t code;
    std::int32_t kind;  // computation kind
    std::int32_t state;
    float t, sw;        // expected; sw 9 = left as it was
    std::vector<std::string> boxes;
  } cases[] = {
      {"confined: the layer below the reference value", 0, 20, 2, 4, 0, 2, 0, 0.016f, 0.2f, {}},
      {"unconfined: saturated below the head", 0, 20, 5, 0, 0, 2, 0, 0.015f, 0.2f, {}},
      {"the steady computation leaves the storage ratio", 0, 20, 5, 0, 0, 1, 0, 0.015f, 9, {}},
      // Above the first boundary half the thickness counts, and all of it stores.
      {"water above the first boundary", 2, 20, 1, 0.5f, 0, 2, 0, 0.518f, 4.6f / 19, {}},
      // Kind 1 (factor 500/1000, no storage) over the 4 m between head and element level.
      {"kind-1 element part", 0, 20, 2, -6, 101, 2, 0, 2.014f, 2.8f / 18, {}},
      {"kind-2 element part, second code part", 0, 20, 2, -6, 201, 2, 0, 2.014f, 6.8f / 18, {}},
      {"an element part without a prescribed reference counts nothing", 0, 20, 2, 6, 201, 2, 0, 0.014f, 0.2f, {}},
      {"no thickness: storage ratio 0.3", 0, 20, 20, 0, 0, 2, 0, 0, 0.3f, {}},
      {"head beyond the last boundary", 0, 20, 20.5f, 0, 0, 2, 362, 9, 9, {}},
      {"two line elements at a prescribed node", 0, 20, 2, -6, 101201, 2, 1, 9, 9, {"485-485"}},
  };
  set_mesh({0, 100}, {0, 10});
  open_stores(tes::StoreBacking::Memory);
  aqvocm.ET1(1, 8) = 500;
  for (const Case& c : cases) {
    boxes.reset();
    boxes = std::make_unique<tes::BoxRecorder>();
    aqvocm.KIND = c.kind;
    const std::vector<float> lb0(2, c.lb0), lb1(2, c.lb1), r(2, c.reference);
    tes::write_block_row(tes::kBlockBoundary0, 1, lb0.data());
    tes::write_block_row(tes::kBlockBoundary0 + 1, 1, lb1.data());
    tes::write_block_row(tes::kBlockReference, 1, r.data());
    for (long i = 1; i <= 2; ++i) {
      tes::node_code(1, i) = c.code;
      tes::aqvo2work.WH(i, 3) = c.head;
      tes::aqvo2work.WT(i, 3) = 9;
      tes::aqvo2work.WSW(i, 3) = 9;
    }
    std::int32_t row = 1, slot = 3;
    aqvocm.STATE = 5;
    tes::Sb1000(row, slot);
    EXPECT_EQ(aqvocm.STATE, c.state) << c.why;
    EXPECT_FLOAT_EQ(tes::aqvo2work.WT(2, 3), c.t) << c.why;
    EXPECT_FLOAT_EQ(tes::aqvo2work.WSW(2, 3), c.sw) << c.why;
    EXPECT_EQ(box_ranges(), c.boxes) << c.why;
  }
}

// Logobe: a node whose code / 100 is 1 or 3 stops the pass over it.
TEST_F(CoreTest, LogobeTestsTheNodeOfItsDirection) {
  set_mesh({0, 50, 100}, {0, 5, 10});
  tes::node_code(1, 2) = 101;
  tes::node_code(2, 2) = 805;
  tes::node_code(3, 2) = 399;
  tes::node_code(2, 3) = 101801;  // two elements: code / 100 is 1018
  struct Case {
    std::int32_t row, direction, column, expect;
  } cases[] = {{2, 2, 2, 0}, {2, 4, 2, 0}, {2, 3, 2, 1}, {1, 3, 2, 0}, {2, 1, 3, 1}, {1, 4, 1, 1}};
  for (Case c : cases) {
    EXPECT_EQ(tes::Logobe(c.row, c.direction, c.column), c.expect) << c.row << " " << c.direction << " " << c.column;
  }
}

}  // namespace
}  // namespace aqvo2test
