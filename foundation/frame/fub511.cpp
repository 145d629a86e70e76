// FUB511: the next 15 words of FU7 into the caller's values.
#include "foundation/frame/anchorage.h"
#include "foundation/frame/word_files.h"

namespace tes {

std::int32_t FUB511(std::span<float, 15> values) {
  std::int32_t status = 0;
  for (float& v : values) {
    const std::int32_t st = Lib44n(kStarterUnit, v);
    if (status == 0) status = st;
  }
  return status;
}

}  // namespace tes
