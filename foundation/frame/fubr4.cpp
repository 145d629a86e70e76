// FUBR4: the starter bars of a round column, placed on their circle and written to FU7.
#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/common/numbers.h"
#include "foundation/frame/anchorage.h"

namespace tes {

using num::store;

// Spreads N bars evenly over a circle and writes one 15-word record for each. Radius, gap, angular
// step and free length are worked out once; the loop then sets the inputs in legs, lets FUBR5 fill
// in the leg values and passes the record to FUB512. A write error does not stop the loop, and the
// first one is returned.
std::int32_t FUBR4(float BX, float cc, float ds, float N, SideFlags& flags, float LX, float LY, float CX, float CY,
                   float /*c*/, BarLegArgs& legs, float orientation) {
  const double pi = legs.pi;
  float r = store(BX / 2.0 - cc - ds - legs.d);
  // A negative radius puts each bar on the opposite side of the centre; the angle in the record is
  // turned by pi to match.
  if (orientation < 1.0f) r = -r;
  // One length serves all bars, capped at 1000: with CX = CY = 100, LX = LY = 250 and r = 17 it is
  // 117.
  const float f0 = store(std::min({1000.0, double(CY) + r, double(LY) - CY + r, double(CX) + r, double(LX) - CX + r}));
  const float gap = store(2.0 * pi * r / N - legs.d);
  const float step = store(2.0 * pi / N);
  float theta = 0.0f;
  std::int32_t status = 0;
  const std::int32_t bars = num::nint(N);
  for (std::int32_t i = 1; i <= bars; ++i) {
    legs.k = 1.0f;
    legs.s = i % 2 == 0 && flags(5) == 1.0f ? 1.0f : 0.0f;
    // Set anew for each bar because FUBR5 works on the same legs object and the record takes free
    // from there afterwards.
    legs.free = f0;
    FUBR5(legs);
    const std::array<float, 15> record = {legs.free,
                                          legs.count,
                                          gap,
                                          store(r * std::cos(double(theta))),
                                          store(r * std::sin(double(theta))),
                                          legs.z,
                                          orientation < 1.0f ? store(pi + theta) : theta,
                                          1.0f,
                                          legs.d,
                                          legs.code,
                                          legs.L2,
                                          legs.L1,
                                          legs.L3,
                                          legs.L,
                                          1.0f};
    const std::int32_t st = FUB512(record);
    if (status == 0) status = st;
    theta = store(double(theta) + step);
  }
  return status;
}

}  // namespace tes
