// F4715: the hook allowance of a bent-up bar.
#include "foundation/common/numbers.h"
#include "foundation/design/fund_design.h"

namespace tes {

float F4715(float d) {
  return d < 2.0f ? num::store(2.0 * d + 4.0 * d) : num::store(2.0 * d + 7.0 * d);
}

}  // namespace tes
