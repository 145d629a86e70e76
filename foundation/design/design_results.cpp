// The result arrays of one design and their two appending writers.
#include "foundation/design/fund_design.h"

namespace tes {

bool DesignResults::append_row(const PlacementRow& row) {
  if (c4 < 1 || c4 + 7 > 640) return false;
  for (long i = 1; i <= 8; ++i) FU4(c4 + i - 1) = row(i);
  c4 += 8;
  return true;
}

bool DesignResults::append_shape(std::int32_t mark, const float* values, std::int32_t k) {
  if (mark < 1 || mark + 1 > 31 || k < 0 || c6 < 1 || c6 + k - 1 > 500) return false;
  c5 = mark;
  FU5(c5) = static_cast<float>(c6);
  ++c5;
  for (std::int32_t i = 0; i < k; ++i) FU6(c6 + i) = values[i];
  c6 += k;
  FU5(c5) = static_cast<float>(c6);
  ++c5;
  return true;
}

}  // namespace tes
