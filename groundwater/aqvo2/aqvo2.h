// The numerical core of the groundwater flow computation: the grid work file and its row
// coefficients, the equation assembly, the out-of-core banded solver and the triangle-net
// interpolation. Every routine leaves its result in the model (aqvocm: STATE, SUMCHG,
// MAXCHG) and the work block (aqvo2work), and the grid in the grid work file aqvo_rnd.
#pragma once

#include <cstdint>

#include "rt/chars.h"

namespace tes {

// Fills the block index table: block b starts at record 1 + (b - 1)(ny + 1).
void Sb8500();
// Writes blocks 1, 30, 29, 2, 3 .. 3 + NL and 24 from the model. STATE 1 when a node lies
// outside the triangle net.
void Raummo();
// Start values into block 28 by the start option KOPT.
void Sb200();
// Layer boundaries and reference values of grid row `row`; transmissivity (and in the
// transient computation the storage ratio) of window slot `slot` from its heads. STATE 0,
// 362 (a head beyond the last boundary) or 1 (two line elements at a prescribed node).
void Sb1000(std::int32_t& row, std::int32_t& slot);
// 0 when the tested node's code / 100 is 1 or 3, else 1: direction 4 tests (row + 1,
// column), 2 tests (row - 1, column), any other (row, column).
std::int32_t Logobe(std::int32_t& row, std::int32_t& direction, std::int32_t& column);
// One free-surface correction sweep over the free nodes (block 28); sets SUMCHG and
// MAXCHG, adds 1 to the sweep counter (9999 after a zero denominator, with STATE 1). A
// row-coefficient state is kept as first met; a head beyond the last boundary shows
// texts 362-364.
void Sb2000(std::int32_t& counter);
// Steady and transient (time step aqvocm.DT) assembly into aqvo_lgl.
void Sb7000();
void Sb8000();
// Flows from the final heads: x flows into block 25, y flows into block 26 (the last
// row repeats the x flows of row ny). The first non-zero row state stays in STATE; a
// head beyond the last boundary shows texts 362-364.
void Sb4000();
// Solves the assembled system, writes the heads into block 28, sets SUMCHG and MAXCHG;
// STATE 1 on a zero pivot or a zero diagonal.
void Sb7500();
// Slot c of the boreholes' heights (Zkoten) or BVA (Gwkote) interpolated at (x, y) in the
// triangle net; a point in no triangle gives message 477 / 478 and STATE 1.
void Zkoten(float& x, float& y, std::int32_t& c, float& value);
void Gwkote(float& x, float& y, float& value);
// A free status text in the box of window 8 (or the batch progress window).
void Wrtext(std::int32_t window, rt::CharsRef text);

}  // namespace tes
