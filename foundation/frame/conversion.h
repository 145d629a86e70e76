// The design's inputs and outputs in the job: the computation record that the design reads,
// and the conversion of the design's result arrays into the job's bar positions and
// placements.
#pragma once

#include <span>

#include "foundation/frame/result_limits.h"
#include "rt/array.h"

namespace tes {

// The computation record: the footing geometry of the job made uniform over the footing
// kinds (metres), handed to the design as its work array BGV.
using CalcRecord = rt::Array<float, 50>;

// BOKRFW: sets the material and switch words of BV from the job and fills the record.
void BOKRFW(CalcRecord& record);

// Bokrbf: turns the result arrays FU4 (8 words a placement), FU5 (where each position's
// shape words begin in FU6, entry m + 1 one past the last) and FU6 (the shapes) into the
// job's JOBI(60) = m positions and JOBI(61) = n placements; sets JOBI(50). The arrays are
// 1-based: element k is fu[k - 1]. The caller has checked m and n against the tables and the
// arrays against their addresses (a word the arrays do not hold reads as 0).
void Bokrbf(std::span<const float> fu4, std::span<const float> fu5, std::span<const float> fu6);

// The capacities Bokrbf needs, checked before it writes: m up to 21 positions, n up to 50
// placements, each naming a position 1 to m with 0 to 127 bars, and no free shape above 13
// points (nor a shape kept from the job with more legs than its row holds). The first limit
// met, or none.
ResultLimit bokrbf_check(std::span<const float> fu4, std::span<const float> fu5, std::span<const float> fu6);

// BKNGBH: the overall length, width and cut length PSR(p, 1..3) of bar position p from its
// shape PSC(p, 1) and its legs or points.
void BKNGBH(long p);

}  // namespace tes
