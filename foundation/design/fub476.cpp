// FUB476: the zone table of both directions from the work array BV.
#include "foundation/design/fund_design.h"

namespace tes {

void FUB476(rt::Array<float, 25>& P, rt::Array<float, 17>& Q, const rt::Array<float, 150>& BV) {
  for (long i = 1; i <= 8; ++i) {
    P(i) = BV(57 + i);
    Q(i) = BV(65 + i);
    P(8 + i) = BV(73 + i);
  }
  for (long i = 9; i <= 17; ++i) Q(i) = BV(73 + i);
}

}  // namespace tes
