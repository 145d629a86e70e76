// The steel schedule of a footing and the starter bars: both work on the result arrays FU4
// (placements), FU5 (position addresses) and FU6 (shapes), 1-based (element k is a[k - 1]),
// and return the first capacity they meet instead of ending the program.
#pragma once

#include <cstdint>
#include <span>

#include "foundation/frame/conversion.h"
#include "foundation/frame/result_limits.h"
#include "rt/array.h"

namespace tes {

inline constexpr std::int32_t kScheduleUnit = 17;  // FU2

// FUNB49: the steel schedule. `record_words` is 8 for the design's placement records, 10 for
// the detailing program's; the schedule writes 8-word records. `status` is handed to the
// open of FU2. The counts go in as the arrays' running indices and come back one past the
// last element written (FU5's only when a position was numbered). A capacity met (60 rows,
// 21 shape words, addresses, the room of the arrays) ends the build with that limit; the
// arrays are then partly rewritten and only fit to be refused.
ResultLimit FUNB49(std::int32_t& status, std::int32_t control, rt::Array<float, 150>& BV, const CalcRecord& BGV,
                   std::int32_t& n4, std::int32_t& n5, std::int32_t& n6, std::span<float> fu4, std::span<float> fu5,
                   std::span<float> fu6, std::int32_t record_words = 8);

// The rows one placement record of family code `code` takes in a build of the schedule of
// footing type `type` (BGV(18)): one in the pass of its angle when the first two passes
// take the code, one more in the third pass; 0 for a code no pass takes.
std::int32_t schedule_rows_of(std::int32_t code, float type);

// FUNB51: the starter bars of a single footing (kinds 1 and 5 with a length addition not
// below 0), appended to the result arrays behind the schedule's positions. `result` 0; 2 when
// the reinforcement ratio exceeds 6 % (nothing appended); 1 when more than 480 placement words
// are in use (after mask 3 of "boka2.msk"). `repeat` is always 0. `status` is handed to the
// open of FU7. A capacity of the arrays met ends the routine with that limit.
ResultLimit FUNB51(std::int32_t& status, std::int32_t control, rt::Array<float, 150>& BV, const CalcRecord& BGV,
                   std::int32_t& n4, std::int32_t& n5, std::int32_t& n6, std::span<float> fu4, std::span<float> fu5,
                   std::span<float> fu6, std::int32_t& result, std::int32_t& repeat);

// VERAL0: value / 7 / (1 + 0.4 trunc(class / 10)), doubled for kind 2.
float VERAL0(std::int32_t kind, float concrete_class, float value);

}  // namespace tes
