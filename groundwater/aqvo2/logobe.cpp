// Node-code test of a neighbour: may the correction pass over it?
#include <cstdint>

#include "groundwater/aqvo2/aqvo2.h"
#include "groundwater/aqvo2/grid.h"

namespace tes {

namespace {
constexpr std::int32_t kDirectionBelow = 2;
constexpr std::int32_t kDirectionAbove = 4;
}  // namespace

std::int32_t Logobe(std::int32_t& row, std::int32_t& direction, std::int32_t& column) {
  long j = row;
  if (direction == kDirectionAbove) j = row + 1;
  else if (direction == kDirectionBelow) j = row - 1;
  const std::int32_t kind = node_code(j, column) / 100;
  return kind == 1 || kind == 3 ? 0 : 1;
}

}  // namespace tes
