// Row transfers of the grid work file.
#include "groundwater/aqvo2/grid.h"

#include <vector>

#include "groundwater/aqvo2/record_store.h"

namespace tes {

// Moves whole grid rows between memory and aqvo_rnd, one record per block and row. Each transfer
// takes grid_columns() floats, so the caller's buffer must hold that many; copy_block needs just
// one row of memory.
void read_block_row(int b, long j, float* values) {
  aqvo_rnd.read(block_record(b, j), values, static_cast<std::size_t>(grid_columns()));
}

void write_block_row(int b, long j, const float* values) {
  aqvo_rnd.write(block_record(b, j), values, static_cast<std::size_t>(grid_columns()));
}

void copy_block(int from, int to) {
  std::vector<float> row(static_cast<std::size_t>(grid_columns()));
  for (long j = 1; j <= grid_rows(); ++j) {
    read_block_row(from, j, row.data());
    write_block_row(to, j, row.data());
  }
}

}  // namespace tes
