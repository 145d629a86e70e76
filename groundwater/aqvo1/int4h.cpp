// Int4h: the resume pair of the position record as one word.
#include "groundwater/aqvo1/aqvo1.h"

namespace tes {

std::int32_t Int4h(std::int16_t chapter, std::int16_t flag) {
  const auto low = static_cast<std::uint32_t>(static_cast<std::uint16_t>(chapter));
  const auto high = static_cast<std::uint32_t>(static_cast<std::uint16_t>(flag));
  return static_cast<std::int32_t>(low | (high << 16));
}

}  // namespace tes
