// Start values of the heads (block 28) by the start option.
#include <cmath>
#include <cstdint>
#include <vector>

#include "groundwater/aqvo2/aqvo2.h"
#include "groundwater/aqvo2/grid.h"
#include "incl/aqvocm.h"
#include "legacy/boxes.h"

namespace tes {

namespace {
constexpr std::int32_t kStartNew = 1;       // start from the model's start values
constexpr std::int32_t kStartContinue = 2;  // continue from the heads of the last run
}  // namespace

void Sb200() {
  const std::size_t nc = static_cast<std::size_t>(grid_columns());
  std::vector<float> start(nc), heads(nc);
  bool differs = false;
  for (long j = 1; j <= grid_rows(); ++j) {
    read_block_row(kBlockStart, j, start.data());
    if (aqvocm.KOPT == kStartNew) {
      write_block_row(kBlockHeads, j, start.data());
    } else if (aqvocm.KOPT == kStartContinue) {
      read_block_row(kBlockHeads, j, heads.data());
      for (std::size_t i = 0; i < nc; ++i) {
        if (heads[i] != start[i]) differs = true;
        heads[i] = std::fabs(heads[i]);
        if (start[i] < 0.0f) heads[i] = start[i];
      }
      write_block_row(kBlockHeads, j, heads.data());
      write_block_row(kBlockStart, j, heads.data());
    }
  }
  if (aqvocm.KOPT == kStartContinue && !differs) Winerr(316, 317);
}

}  // namespace tes
