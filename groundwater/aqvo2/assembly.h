// The equation assembly shared by the steady and the transient computation. The equation
// file aqvo_lgl must be open with records of 8 nx + 24 bytes; it stays open across passes.
#pragma once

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

// Loads window slot `slot` with the node y and the heads (block 28) of row j.
void load_window_row(long j, int slot);
// Moves the window one row on: slot k takes slot k + 1, k = 1 to 4.
void shift_window();

}  // namespace tes
