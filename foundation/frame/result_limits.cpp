// The numbers of the result capacities.
#include "foundation/frame/result_limits.h"

#include "incl/bokbew.h"

namespace tes {

// Turns a capacity limit into the number a message can name, taken from the same constants that
// define the capacities.
std::int32_t result_limit_value(ResultLimit limit) {
  switch (limit) {
    case ResultLimit::fu4_words: return kFu4Words;
    case ResultLimit::fu5_entries: return kFu5Entries;
    case ResultLimit::fu6_words: return kFu6Words;
    case ResultLimit::schedule_rows: return kScheduleRows;
    case ResultLimit::shape_words: return kShapeWords;
    case ResultLimit::positions: return static_cast<std::int32_t>(kPositions);
    case ResultLimit::placements: return static_cast<std::int32_t>(kPlacements);
    case ResultLimit::bars: return kBarsPerPlacement;
    case ResultLimit::polygon_points: return kPolygonPoints;
    // These two stand for no capacity and give 0. With no default label, compilers can warn when a
    // new limit is not handled here.
    case ResultLimit::none:
    case ResultLimit::fu5_order: break;
  }
  return 0;
}

}  // namespace tes
