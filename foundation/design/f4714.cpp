// F4714: the end leg of a bent-up bar from the length along its sloped leg.
#include <cmath>

#include "foundation/common/numbers.h"
#include "foundation/design/fund_design.h"

namespace tes {

void F4714(float /*h*/, float R20, float R35, float l_a, float d, float y1, float rise, float t, float straight,
           float& result) {
  const float Y = num::store(100.0 * y1 + R20 - R35);
  const double sine = std::sin(std::atan(double(t)));
  // Without slope the leg has no length along the bar that 0.7 l_a could cover.
  if (sine == 0.0) {
    result = num::store(100.0 * d);
    return;
  }
  const float L = num::store(std::fabs(Y / sine) * 10.0 + straight);
  result = double(0.7f) * l_a >= L ? rise : num::store(100.0 * d);
}

}  // namespace tes
