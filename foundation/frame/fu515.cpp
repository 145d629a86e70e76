// FU515: the starter bar of footing kind 5: the smallest list bar of which four give the area.
#include <algorithm>
#include <cmath>

#include "foundation/common/numbers.h"
#include "foundation/frame/anchorage.h"

namespace tes {

using num::store;

// Walks the bar list upwards for the first bar whose fourfold area covers |As|. The shorter of BX
// and BY, together with dmin, sets where the walk starts, and a diameter above dmax ends it with
// found still 0.
StarterBars starter_bars;

void FU515(float BX, float BY, float dmin, float dmax, float As, float& d, float& a, std::int32_t& found) {
  found = 0;
  d = 0.0f;
  const float B = std::min(BX, BY);
  constexpr double bars = 4.0;
  float m = 1.0f;
  if (B >= 10.0f) {
    m = B < 20.0f ? store(B / 8.0) : 1.0f;
    if (dmin > m) m = dmin;
  }
  const std::int32_t n = std::clamp(starter_bars.n, 0, 40);
  auto cm = [](float mm) { return store(mm / 10.0); };
  std::int32_t j = 2;
  while (j < n && !(cm(starter_bars.dia(j)) >= dmax || cm(starter_bars.dia(j)) >= m)) ++j;
  for (; j <= n; ++j) {
    a = starter_bars.area(j);
    // Rounds the area of four bars to one decimal: a = 1.13 gives 45.7, cut to 45, hence 4.5.
    const float A = store(num::trunc(10.0 * bars * a + 0.5) / 10.0);
    if (cm(starter_bars.dia(j)) > dmax) return;
    if (std::abs(As) <= A) {
      found = 1;
      d = cm(starter_bars.dia(j));
      return;
    }
  }
}

}  // namespace tes
