// Bkn4pa: whether kind k for placement i pairs badly with another placement of the same bar
// position (kind 1 against kind 6).
#include <algorithm>

#include "foundation/detail/boka3.h"
#include "incl/bokbew.h"
#include "incl/fundih.h"

namespace tes {

bool Bkn4pa(std::int32_t i, std::int32_t k) {
  auto& b = bokbew;
  const std::int32_t n = std::clamp<std::int32_t>(fundih.JOBI(61), 0, kPlacements);
  for (std::int32_t j = 1; j <= n; ++j) {
    if (j == i || b.PLC(j, 1) != b.PLC(i, 1)) continue;
    if ((k == 6 && b.PLC(j, 4) == 1) || (k == 1 && b.PLC(j, 4) == 6)) return true;
  }
  return false;
}

}  // namespace tes
