// The capacities of the result arrays and of the tables the design fills from them. A routine
// that meets one returns it as its status and ends nothing itself: the caller names the limit
// in its message and refuses the design.
#pragma once

#include <cstdint>

namespace tes {

enum class ResultLimit : std::int32_t {
  none = 0,
  fu4_words,       // 640 placement words
  fu5_entries,     // 31 position addresses (32 with the end address)
  fu6_words,       // 500 shape words (501 with the end)
  schedule_rows,   // 60 rows of the steel schedule
  shape_words,     // 21 shape words of one position
  fu5_order,       // position addresses ascending within FU6
  positions,       // 21 bar positions of the job
  placements,      // 50 placements of the job
  bars,            // 127 bars of one placement
  polygon_points,  // 13 points of a free shape
};

inline constexpr std::int32_t kFu4Words = 640;
inline constexpr std::int32_t kFu5Entries = 31;
inline constexpr std::int32_t kFu6Words = 500;
inline constexpr std::int32_t kScheduleRows = 60;
inline constexpr std::int32_t kShapeWords = 21;
inline constexpr std::int32_t kBarsPerPlacement = 127;
inline constexpr std::int32_t kPolygonPoints = 13;

// The number a limit names in a message (640, 31, ...); 0 for none and the address order.
std::int32_t result_limit_value(ResultLimit limit);

}  // namespace tes
