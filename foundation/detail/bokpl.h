// The result records of the detailing program, shared by the result builder and the job
// check: the counts of the job as the tables hold them, the points of a free shape as they
// are read, and the shape record of each bar position in FU6.
#pragma once

#include <array>
#include <cstdint>

#include "rt/array.h"

namespace tes {

// The messages of the job check.
inline constexpr std::int32_t kMsgPlacement = -11;     // a placement leaves the footing or names no position
inline constexpr std::int32_t kMsgShapeCode = -62;     // a shape code outside 1 to 13
inline constexpr std::int32_t kMsgShapeWords = -88;    // a shape record of more than 21 words
inline constexpr std::int32_t kMsgScheduleRows = -89;  // more than 60 schedule rows

// M = JOBI(60) bar positions and N = JOBI(61) placements, each within the rows of its
// tables (the job reader refuses any other count).
struct ResultCounts {
  std::int32_t m = 0;
  std::int32_t n = 0;
};
ResultCounts result_counts();

// The points of bar position p as they are read: PSC(p,2), a count above 13 as 13.
std::int32_t free_shape_points(std::int32_t p);

// Whether placement i names a bar position 1 to M and a direction 1 to 3.
bool placement_named(std::int32_t i, const ResultCounts& counts);

// The FU6 record of bar position p: words[k] is word a + k of the record at address a
// (words[0] the diameter in mm, words[1] the family code), `length` its words. A shape code
// outside 1 to 13 gives the diameter and code 0 in 2 words.
inline constexpr std::int32_t kShapeRecordMax = 26;  // a free shape of 13 points
struct ShapeRecord {
  std::array<float, kShapeRecordMax> words{};
  std::int32_t length = 0;
  std::int32_t family = 0;
};
ShapeRecord shape_record(std::int32_t p);

// The result arrays of the job as the steel schedule takes them (10 words a placement), with
// the counts handed on: c4 = 10N + 1, c5 = M + 2, c6 = nint(FU5(M + 1)).
struct ResultArrays {
  rt::Array<float, 640> FU4;
  rt::Array<float, 32> FU5;
  rt::Array<float, 500> FU6;
  std::int32_t c4 = 0, c5 = 0, c6 = 0;
};
void build_result_arrays(ResultArrays& r);

}  // namespace tes
