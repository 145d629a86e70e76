// The grid as the computation addresses it: node (j, i) is row j, column i, both counted
// from 1. The model keeps node y coordinates and node codes as (column, row), so every
// access goes through these accessors. Rows of the grid work file are read and written
// through the block index table.
#pragma once

#include <cstdint>

#include "incl/aqvo2_work.h"
#include "incl/aqvocm.h"

namespace tes {

inline float& node_y(long j, long i) { return aqvocm.YN(i, j); }
inline std::int32_t& node_code(long j, long i) { return aqvocm.KC(i, j); }
inline float column_x(long i) { return aqvocm.XC(i); }

inline int grid_columns() { return aqvocm.NX + 1; }
inline int grid_rows() { return aqvocm.NY + 1; }

// Record of row j of block b.
inline long block_record(int b, long j) { return aqvo2work.BSTART(b) + j - 1; }

// Row j of block b into or out of values(1 .. nx+1) of the grid work file.
void read_block_row(int b, long j, float* values);
void write_block_row(int b, long j, const float* values);
// Copies every row of block `from` to block `to`.
void copy_block(int from, int to);

}  // namespace tes
