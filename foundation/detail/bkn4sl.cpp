// Bkn4sl: the job's total bar length JOBR(50) and weight JOBR(51) over its placements, with
// the weights per metre of the job's round-steel list.
#include <algorithm>
#include <cmath>

#include "foundation/detail/boka3.h"
#include "incl/bokbew.h"
#include "incl/fundih.h"
#include "incl/rund_new.h"
#include "rt/units.h"

namespace tes {

float bkn4_weight(float d) {
  const long mm = std::lround(1000.0 * d);
  const long bars = std::clamp<long>(bar_table.m, 0, kRoundSteelBars);
  for (long j = 1; j <= bars; ++j) {
    if (std::lround(bar_table.diameter(j)) == mm) return bar_table.third(j);
  }
  return static_cast<float>(static_cast<double>(d) * d * 6165.376);
}

void Bkn4sl() {
  rt::close(9);
  bar_table_load();
  const auto& b = bokbew;
  const std::int32_t n = std::clamp<std::int32_t>(fundih.JOBI(61), 0, kPlacements);
  const std::int32_t m = std::clamp<std::int32_t>(fundih.JOBI(60), 0, kPositions);
  double length = 0, weight = 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    // A placement that names no position of the job adds nothing.
    const std::int32_t p = b.PLC(i, 1);
    if (p < 1 || p > m) continue;
    const double l = static_cast<double>(b.PSR(p, 3)) * b.PLC(i, 3);
    length += l;
    weight += l * bkn4_weight(b.PSR(p, 4));
  }
  fundih.JOBR(50) = static_cast<float>(length);
  fundih.JOBR(51) = static_cast<float>(weight);
}

}  // namespace tes
