// FUB478: the zone records of the pocket phase.
#include <cmath>

#include "foundation/design/fund_design.h"

namespace tes {

void FUB478(rt::Array<float, 17>& Q, rt::Array<float, 4>& Z, rt::Array<float, 8>& O, float /*unused*/,
            const rt::Array<float, 150>& BV) {
  for (long i = 1; i <= 4; ++i) {
    Z(i) = BV(49 + i);
    O(4 + i) = Z(i);
  }
  Z(4) = std::fabs(Z(4));
  for (long i = 1; i <= 4; ++i) {
    Q(i) = BV(53 + i);
    O(i) = Q(i);
  }
  Q(4) = std::fabs(Q(4));
  for (long i = 1; i <= 4; ++i) {
    if (Z(i) < 1.0f) Z(i) = 1.0f;
    if (Q(i) < 1.0f) Q(i) = 1.0f;
  }
}

}  // namespace tes
