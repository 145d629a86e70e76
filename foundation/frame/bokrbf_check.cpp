// bokrbf_check: the capacities of the job's tables against the result arrays.
#include <cstdint>

#include "foundation/common/numbers.h"
#include "foundation/frame/conversion.h"
#include "incl/bokbew.h"
#include "incl/fundih.h"

namespace tes {

namespace {

float word(std::span<const float> a, long k) {
  return k >= 1 && k <= static_cast<long>(a.size()) ? a[static_cast<std::size_t>(k - 1)] : 0.0f;
}

// The number of values a kept shape's row must hold: n legs, or 2n coordinates of a free shape.
long kept_values(long p) {
  const long n = bokbew.PSC(p, 2);
  return bokbew.PSC(p, 1) == 13 ? 2 * n : n;
}

}  // namespace

ResultLimit bokrbf_check(std::span<const float> fu4, std::span<const float> fu5, std::span<const float> fu6) {
  const std::int32_t m = fundih.JOBI(60);
  const std::int32_t n = fundih.JOBI(61);
  if (m < 0 || m > kPositions) return ResultLimit::positions;
  if (n < 0 || n > kPlacements) return ResultLimit::placements;
  constexpr long row_values = 31 - 4;  // PSR(p, 5..31)
  for (long p = 1; p <= m; ++p) {
    const long a = num::nint(word(fu5, p));
    switch (num::nint(word(fu6, a + 1))) {
      case 1: case 2: case 100: case 101: case 102: case 103: case 105: case 106: case 107:
        break;  // at most 10 points or 5 legs
      case 3: {
        const long steps = num::nint((double(word(fu5, p + 1)) - double(a) - 2.0) / 2.0);
        if (steps + 1 > kPolygonPoints) return ResultLimit::polygon_points;
        break;
      }
      default:
        if (kept_values(p) > row_values) return ResultLimit::polygon_points;
        break;
    }
  }
  for (long i = 1; i <= n; ++i) {
    const std::int32_t p = num::nint(word(fu4, 8 * (i - 1) + 1));
    if (p < 1 || p > m) return ResultLimit::positions;
    const std::int32_t bars = num::nint(word(fu4, 8 * (i - 1) + 2));
    if (bars < 0 || bars > kBarsPerPlacement) return ResultLimit::bars;
  }
  return ResultLimit::none;
}

}  // namespace tes
