// FUB512: the caller's 15 values as the next 15 words of FU7.
#include "foundation/frame/anchorage.h"
#include "foundation/frame/word_files.h"

namespace tes {

std::int32_t FUB512(std::span<const float, 15> values) {
  std::int32_t status = 0;
  for (const float v : values) {
    const std::int32_t st = Lib44nw(kStarterUnit, v);
    if (status == 0) status = st;
  }
  return status;
}

}  // namespace tes
