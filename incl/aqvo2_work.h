// Block aqvo2work: what the computation holds of the grid in memory while every grid-sized
// quantity lives in the grid work file: the block index table, the five-slot row window,
// the column vectors of the current row, the layer-boundary rows and the solver's
// equation window with its solution vector. Arrays count from 1 unless a range is given.
#pragma once

#include <cstdint>

#include "incl/aqvocm.h"
#include "rt/array.h"

namespace tes {

inline constexpr int kGridBlocks = 150;
inline constexpr int kWindowSlots = 5;
inline constexpr int kMaxEquations = kMeshLines * kMeshLines;
inline constexpr int kMaxRowLength = 2 * (kMeshLines - 1) + 6;  // 2 nx + 6 values
inline constexpr int kMaxSolverSlots = kMeshLines + 1;          // nx + 2 equation rows

// Record blocks of the grid work file.
inline constexpr int kBlockNodeY = 1;
inline constexpr int kBlockStart = 2;      // start values
inline constexpr int kBlockBoundary0 = 3;  // layer boundary c in block 3 + c
inline constexpr int kBlockSource = 24;
inline constexpr int kBlockFlowX = 25;
inline constexpr int kBlockBackup = 26;    // heads before a solution; later the y flows
inline constexpr int kBlockFirst = 27;     // heads before the first solution
inline constexpr int kBlockHeads = 28;
inline constexpr int kBlockCodes = 29;
inline constexpr int kBlockReference = 30;  // heads at output time k in block 30 + k

// Solution value of an inactive equation.
inline constexpr float kInactiveX = -999.0f;
// Activity flag of an inactive (prescribed) equation.
inline constexpr float kInactiveFlag = -1.0f;

struct Aqvo2work {
  rt::Array<std::int32_t, kGridBlocks> BSTART;  // first record of block b
  // Row window, (column, slot): node y, head, transmissivity, storage ratio.
  rt::Array2<float, kMeshLines, kWindowSlots> WY, WH, WT, WSW;
  rt::Array<float, kMeshLines> XV;  // x of the columns
  rt::Array<float, kMeshLines> QV;  // source row of the current row
  rt::Array<float, kMeshLines> RV;  // reference row of the current row
  rt::Array2<float, kMeshLines, kMaxLayers, 1, 0> LB;  // LB(column, c): layer boundary c
  // Solver: equation window (position, slot) and solution vector.
  rt::Array2<float, kMaxRowLength, kMaxSolverSlots> EQ;
  rt::Array<float, kMaxEquations> X;
};

extern Aqvo2work aqvo2work;

}  // namespace tes
