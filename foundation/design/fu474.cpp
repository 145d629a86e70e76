// FU474: the bending bar of seven legs with its end hook or anchorage extension.
#include <cmath>

#include "foundation/common/numbers.h"
#include "foundation/design/fund_design.h"

namespace tes {
namespace {

// The end extension (mm): a hook of bend and straight part, or an anchorage extension.
float end_extension(float d, float k, float f, float r) {
  // The sign gives the direction of the leg: a hook turns negative for k below -0.5, while an
  // anchorage extension is always negative.
  if (k == 0.0f) return 0.0f;
  if (k < 2.5f) {
    // For d = 1.2 and k = 1 the bend is 4 cm and the straight part 6 cm, giving 100 mm.
    const std::int32_t bend = d >= 2.0f ? num::nint(4.0 * d) : num::nint(3.0 * d);
    const std::int32_t straight = std::fabs(k) == 2.0f ? num::nint(10.0 * d) : num::nint(5.0 * d);
    const float e = num::store(10.0 * (bend + straight));
    return k < -0.5f ? -e : e;
  }
  const float a = num::store(double(r) * f * d);
  const float F = d >= 1.6f ? 2.2f : 1.6f;
  return num::store(-num::trunc(10.0 * F * (double(a) + 8.0 * d) + double(0.5f)));
}

}  // namespace

// S(4) comes first, since the legs S(6), S(8) and S(10) and the level row(6) are derived from it.
void FU474(PlacementRow& row, const DesignRecord& G, BendShape& S, const rt::Array<float, 20>& K, float d, float t,
           float& L, float a, float b, float c, float k, float f, float r) {
  S(1) = num::store(10.0 * d);
  S(2) = 105.0f;
  S(3) = 0.0f;
  const float H = num::store(100.0 * G(3) + G(19) - G(36));
  S(4) = num::store(10.0 * num::nint(double(H) - K(2) - 2.0));
  row(6) = num::store(10.0 * num::half(double(H) - d / 2.0) - S(4));
  const float w = num::store(2.0 * G(36) + double(2.4f) * t);
  S(5) = num::store(-10.0 * num::half(double(a) - w));
  S(6) = num::store(-(double(S(4)) + 20.0));
  S(7) = num::store(10.0 * num::nint(double(c) - w));
  S(8) = num::store(double(S(4)) + 20.0);
  S(9) = num::store(-10.0 * num::half(double(b) - w));
  S(10) = num::store(-double(S(4)));
  S(11) = end_extension(d, k, f, r);
  // Here the two legs are cut to whole instead of half centimetres: 33.7 cm gives 330 mm, not 335.
  if (K(1) == 3.0f) {
    S(5) = num::store(-10.0 * num::trunc(double(a) - w));
    S(9) = num::store(-10.0 * num::trunc(double(b) - w));
  }
  // Negative legs are subtracted, so T adds up magnitudes from S(4) to S(10).
  const double T = double(S(4)) - S(5) - S(6) + S(7) + S(8) - S(9) - S(10);
  L = num::store(10.0 * num::nint(T / 10.0));
  // The last leg absorbs the rounding, so that these seven legs add up exactly to L.
  S(10) = num::store(-(double(L) - S(4) + S(5) + S(6) - S(7) - S(8) + S(9)));
}

}  // namespace tes
