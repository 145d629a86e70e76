// FUB472: the rows of ring bars in the pocket walls of sides 2 and 4, and the ring's shape.
#include <algorithm>
#include <cmath>

#include "foundation/common/numbers.h"
#include "foundation/design/fund_design.h"

namespace tes {

namespace {
using num::store;
// Cuts to half centimetres, so 33.7 cm becomes 335 mm.
float half_mm(double cm) { return store(10.0 * num::half(cm)); }
}  // namespace

// Fills the position table that FUB473 turns into rows; S(5) and S(7) are left for FUB473, which
// sets them for each mark.
void FUB472(RingShape& S, PlacementRow& P, const DesignRecord& R, RingTable& T, float n, float d, float dw,
            float dh) {
  // Cleared first, because FUB473 takes a zero count in an extra group as no group.
  T = {};
  const float s0 = std::max(dh, d);
  const float p = store(s0 > 2.0 ? 2.0 * s0 : s0 + 2.0);
  const float e = store(2.0 * R(36) + 2.4 * dh + 2.4 * dw + 2.0 * p + d);
  const float L1 = store(double(R(24)) - e), L2 = store(double(R(26)) - e);
  const float e2 = store(2.0 * R(36) + 2.4 * dw);
  const float L3 = store(double(R(25)) - e2), L4 = store(double(R(23)) - e2);
  // Smallest bar spacing: two diameters above 2 cm, otherwise the diameter plus 2 cm, so 1.2 gives
  // 3.2.
  const float q = store(d > 2.0f ? 2.0 * d : double(d) + 2.0);
  const float x0 = store(100.0 * R(4));
  // Side 2.
  const float c1 = std::min(store(num::trunc(L1 / q) + 1.0), n);
  float x = store(x0 - R(22) / 2.0 + R(24) / 2.0);
  float t = 0.0f;
  // A single bar stays in the middle with spacing 0; several start half the length before it.
  if (c1 >= 1.5f) {
    x = store(x - L1 / 2.0);
    t = half_mm(L1 / (double(c1) - 1.0));
  }
  T(1) = T(11) = half_mm(x);
  T(3) = T(13) = c1;
  T(4) = T(14) = t;
  // Bars that do not fit go into an extra group. With L1 = 20, q = 3.2 and n = 9, seven fit and
  // two are left over.
  if (num::nint(n) > num::nint(c1)) {
    T(5) = T(15) = float(num::nint(double(n) - c1));
    T(6) = T(16) = half_mm(q);
    T(7) = T(17) = half_mm(x0 - R(22) / 2.0 + R(24));
  }
  // Side 4.
  const float c2 = std::min(store(num::trunc(L2 / q) + 1.0), n);
  x = store(x0 + R(22) / 2.0 - R(26) / 2.0);
  t = 0.0f;
  if (c2 >= 1.5f) {
    x = store(x - L2 / 2.0);
    t = half_mm(L2 / (double(c2) - 1.0));
  }
  T(31) = T(21) = half_mm(x);
  T(33) = T(23) = c2;
  T(34) = T(24) = t;
  if (num::nint(n) > num::nint(c2)) {
    T(35) = T(25) = float(num::nint(double(n) - c2));
    T(36) = T(26) = half_mm(q);
    // Steps back by the group's own width, so that its last bar ends at the inner line of side 4.
    T(37) = T(27) = half_mm(x0 + R(22) / 2.0 - R(26) - num::trunc(double(T(35)) - 1.0) * q);
  }
  // The levels across, and the legs of the two marks.
  const float y1 = store(100.0 * R(6) - R(21) / 2.0 + R(23) - R(36) - dw - 0.5);
  T(2) = T(32) = T(8) = half_mm(y1);
  const float y2 = store(R(21) / 2.0 + 100.0 * R(6) - R(36) - dw - d / 2.0);
  T(12) = T(22) = T(18) = half_mm(y2);
  T(19) = store(-10.0 * num::half(L3 - 0.5));
  T(9) = store(-10.0 * num::half(L4 - 0.5));
  // The ring.
  S(1) = store(10.0 * d);
  S(2) = 105.0f;
  S(3) = 0.0f;
  const float h = store(d >= 2.0f ? 14.0 * d : 13.0 * d);
  S(4) = float(10 * num::nint(h));
  const float H = store(100.0 * R(3) + R(19) - R(36) - dh);
  P(6) = store(10.0 * num::half(H - d / 2.0) - S(4));
  // S(6) must hold the ring length on entry and is overwritten with the shortened leg, so a second
  // call on the same S would shorten it again.
  S(6) = float(-10 * num::nint(std::fabs(double(S(6))) / 10.0 - 2.4 * dh - 0.5));
  S(8) = -S(6);
  S(9) = -S(4);
  S(10) = S(11) = S(12) = 0.0f;
}

}  // namespace tes
