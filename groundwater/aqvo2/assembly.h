// The equation assembly shared by the steady and the transient computation. The equation
// file aqvo_lgl must be open with records of 8 nx + 24 bytes; it stays open across passes.
#pragma once

#include <cstdint>
#include <functional>

#include "incl/aqvocm.h"

namespace tes {

// Positions in an equation row of 2 nx + 6 values, counted from 1.
inline long eq_length() { return 2L * aqvocm.NX + 6; }
inline long eq_diagonal() { return aqvocm.NX + 2L; }
inline long eq_rhs() { return 2L * aqvocm.NX + 5; }
inline long eq_flag() { return 2L * aqvocm.NX + 6; }

// Window slots of the rows around the current row j.
inline constexpr int kSlotBelow = 2;
inline constexpr int kSlotRow = 3;
inline constexpr int kSlotAbove = 4;
inline constexpr int kSlotNext = 5;

// Assembles every equation row into aqvo_lgl; with `transient` the storage term of one
// implicit step of aqvocm.DT. Returns at once on a stop state of the row coefficients
// (the transient assembly shows texts 362-364 itself and leaves 1).
void assemble(bool transient);

// Row coefficients of row j into window slot `slot` for a pass that completes whatever
// a row reports (the sweep and the flows): the first non-zero state is kept in `kept`,
// and a head beyond the last boundary shows texts 362-364 once.
void row_coefficients_kept(long j, int slot, std::int32_t& kept);

// Widths of the cell of node (j, i) in the window (slot 3 = row j): across x links from
// the node y of the rows beside it, across y links from the columns beside it; towards
// the row below, the last row's inner columns take the right-hand half column only.
// `conductance` is the mean transmissivity times the width over the distance.
float width_across_x(long j, long i);
float width_across_y(long i);
float width_below(long j, long i);
float conductance(float t1, float t2, float width, double distance);

// Walks the grid rows with the five-slot window: the x of the columns into XV, slots 4
// and 5 start with rows 1 and 2; then for each row j the source row into QV, the window
// moved on, and row j + 2 into slot 5 while it exists. `coefficients`(j, slot) fills a
// loaded slot and answers false to end the walk; `row`(j) then treats row j in slot 3.
void walk_window_rows(const std::function<bool(long, int)>& coefficients, const std::function<void(long)>& row);

// Loads window slot `slot` with the node y and the heads (block 28) of row j.
void load_window_row(long j, int slot);
// Moves the window one row on: slot k takes slot k + 1, k = 1 to 4.
void shift_window();

}  // namespace tes
