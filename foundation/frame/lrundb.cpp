// LRUNDB: the ring stirrup of a round column.
#include "foundation/common/numbers.h"
#include "foundation/frame/anchorage.h"

namespace tes {

using num::store;

void LRUNDB(float& L, float D, float d, float& hook, float pi) {
  const double f = d < 2.0f ? double(4.5f) : double(7.5f);
  const float b = store(pi * f * d / 4.0);
  hook = store(num::trunc(10.0 * (5.0 * d + b) + 0.5) / 10.0);
  hook = store(num::trunc(2.0 * hook + 0.5) / 2.0);
  const float ring = store(double(pi) * D + 2.0 * b);
  L = store(num::len5(2.0 * hook + ring));
}

}  // namespace tes
