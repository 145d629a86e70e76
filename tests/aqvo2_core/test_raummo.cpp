// The initial record blocks from the model, and the start values by the start option.
#include <cstdint>
#include <string>
#include <vector>

#include "core_fixture.h"

namespace aqvo2test {
namespace {

using tes::aqvocm;

class RaummoTest : public CoreTest {
 protected:
  // Columns 0, 50, 100, rows 0 and 10; value a 3 and value b 4 at every borehole; one
  // element of each kind that changes a block.
  void SetUp() override {
    CoreTest::SetUp();
    for (int b = 1; b <= 4; ++b) aqvocm.BVA(b) = 3, aqvocm.BVB(b) = 4;
    set_mesh({0, 50, 100}, {0, 10});
    set_element(1, 1, {50, 0, 50, 10, 0, 2, 6, 500});  // along y: level 2 at y 0, 6 at y 10
    set_element(2, 1, {0, 0, 0, 0, 0, 0, 5, 0, 2});
    set_element(3, 1, {0, 0, 0, 0, 0, 0, 4.5f});
    set_element(6, 1, {50, 0, 7.5f});
    set_element(8, 1, {0, 0, 0, 10, 0, 0});
    set_element(9, 1, {100, 10, 0});
    tes::node_code(1, 2) = 601101;  // a source and the line of kind 1
    tes::node_code(2, 2) = 601101;
    tes::node_code(1, 3) = 201;
    tes::node_code(2, 3) = 301901;
    tes::node_code(2, 1) = 801;
    open_stores(tes::StoreBacking::File);
  }
};

TEST_F(RaummoTest, BlocksOfTheElements) {
  tes::Raummo();
  ASSERT_EQ(aqvocm.STATE, 0);
  EXPECT_TRUE(box_ranges().empty());
  // Reference values: the level 6 of the kind-1 line exceeds 4 in row 2 only, where the
  // node becomes prescribed and keeps only the line's code; kind 2 prescribes 5; kind 3
  // raises to 4.5 without prescribing.
  const std::vector<float> r1 = block_row(tes::kBlockReference, 1), r2 = block_row(tes::kBlockReference, 2);
  EXPECT_FLOAT_EQ(r1[0], 4);
  EXPECT_FLOAT_EQ(r1[1], 4);
  EXPECT_EQ(r1[2], -5.0f);
  EXPECT_FLOAT_EQ(r2[0], 4);
  EXPECT_EQ(r2[1], -6.0f);
  EXPECT_EQ(r2[2], 4.5f);
  EXPECT_EQ(code_row(1), (std::vector<std::int32_t>{0, 601101, 201}));
  EXPECT_EQ(code_row(2), (std::vector<std::int32_t>{801, 101, 301901}));
  EXPECT_EQ(tes::node_code(2, 2), 101) << "later steps see the changed code";
  // Start values: kind 2 with field 9 = 2 gives +5, kind 8 and 9 of value 0 become
  // -1e-5 so that the nodes stay prescribed.
  const std::vector<float> s1 = block_row(tes::kBlockStart, 1), s2 = block_row(tes::kBlockStart, 2);
  EXPECT_FLOAT_EQ(s1[0], 3);
  EXPECT_FLOAT_EQ(s1[1], 3);
  EXPECT_EQ(s1[2], 5.0f);
  EXPECT_EQ(s2[0], -1.0e-5f);
  EXPECT_FLOAT_EQ(s2[1], 3);
  EXPECT_EQ(s2[2], -1.0e-5f);
  // Layer boundaries 0 and 20 everywhere; the source only where the code still has it.
  for (long j = 1; j <= 2; ++j) {
    for (float v : block_row(tes::kBlockBoundary0, j)) EXPECT_NEAR(v, 0, 1e-5);
    for (float v : block_row(tes::kBlockBoundary0 + 1, j)) EXPECT_FLOAT_EQ(v, 20);
  }
  EXPECT_EQ(block_row(tes::kBlockSource, 1), (std::vector<float>{0, 7.5f, 0}));
  EXPECT_EQ(block_row(tes::kBlockSource, 2), (std::vector<float>{0, 0, 0}));
  EXPECT_EQ(block_row(tes::kBlockNodeY, 2), (std::vector<float>{10, 10, 10}));
}

// Without value b the references start at 0, so the kind-1 level 2 now prescribes row 1
// as well.
TEST_F(RaummoTest, ValueBOffGivesZeroReferences) {
  aqvocm.IANF = 2;
  tes::Raummo();
  ASSERT_EQ(aqvocm.STATE, 0);
  EXPECT_EQ(block_row(tes::kBlockReference, 1), (std::vector<float>{0, -2, -5}));
  EXPECT_EQ(code_row(1), (std::vector<std::int32_t>{0, 101, 201}));
  EXPECT_EQ(block_row(tes::kBlockReference, 2), (std::vector<float>{0, -6, 4.5f}));
}

TEST_F(RaummoTest, ANodeOutsideTheNetStops) {
  for (std::int32_t ianf : {1, 2}) {
    boxes.reset();
    boxes = std::make_unique<tes::BoxRecorder>();
    aqvocm.STATE = 0;
    aqvocm.IANF = ianf;
    aqvocm.XC(3) = 101;
    tes::Raummo();
    EXPECT_EQ(aqvocm.STATE, tes::kStateFailed);
    // With value b the reference block interpolates first, else the start values do.
    EXPECT_EQ(box_ranges(), std::vector<std::string>{ianf == 1 ? "477-477" : "478-478"});
  }
}

TEST_F(RaummoTest, Sb200StartOptions) {
  tes::Raummo();
  ASSERT_EQ(aqvocm.STATE, 0);
  const std::vector<float> start1 = block_row(tes::kBlockStart, 1);
  // Option 1: block 28 takes the start values.
  aqvocm.KOPT = 1;
  tes::Sb200();
  EXPECT_EQ(block_row(tes::kBlockHeads, 1), start1);
  EXPECT_TRUE(box_ranges().empty());
  // Option 2: the last heads as magnitudes, the prescribed start values over them; both
  // blocks take the result.
  const float old1[3] = {-2.5f, 1.5f, 9}, old2[3] = {7, 8, 9};
  tes::write_block_row(tes::kBlockHeads, 1, old1);
  tes::write_block_row(tes::kBlockHeads, 2, old2);
  aqvocm.KOPT = 2;
  tes::Sb200();
  const std::vector<float> want1 = {2.5f, 1.5f, 9}, want2 = {-1.0e-5f, 8, -1.0e-5f};
  EXPECT_EQ(block_row(tes::kBlockHeads, 1), want1);
  EXPECT_EQ(block_row(tes::kBlockHeads, 2), want2);
  EXPECT_EQ(block_row(tes::kBlockStart, 1), want1);
  EXPECT_EQ(block_row(tes::kBlockStart, 2), want2);
  EXPECT_TRUE(box_ranges().empty());
  // Option 2 again: nothing differs any more, texts 316-317, and the run goes on.
  tes::Sb200();
  EXPECT_EQ(box_ranges(), std::vector<std::string>{"316-317"});
  EXPECT_EQ(block_row(tes::kBlockHeads, 1), want1);
  // Any other option leaves block 28 as the file holds it.
  aqvocm.KOPT = 3;
  tes::write_block_row(tes::kBlockHeads, 1, old1);
  tes::Sb200();
  EXPECT_EQ(block_row(tes::kBlockHeads, 1), (std::vector<float>{-2.5f, 1.5f, 9}));
}

}  // namespace
}  // namespace aqvo2test
