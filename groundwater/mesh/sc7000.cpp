// A straight line (point and slope) against a segment.
#include <cmath>

#include "groundwater/mesh/mesh.h"

namespace tes {

namespace {

int sgn(double v) { return (v > 0) - (v < 0); }

}  // namespace

// Result 1: the crossing lies on the segment, ends included; 0: only on its extension; 2:
// parallel.
void sc7000(float& x0, float& y0, float& m, float& x1, float& y1, float& x2, float& y2,
            float& xs, float& ys, std::int32_t& result) {
  double dx = static_cast<double>(x2) - x1;
  if (std::fabs(dx) < 0.00001) {
    xs = x1;
    ys = static_cast<float>((static_cast<double>(xs) - x0) * m + y0);
  } else {
    double s = (static_cast<double>(y2) - y1) / dx;
    // Parallel or coincident: xs and ys keep the caller's values.
    if (std::fabs(s - m) < 0.00001) {
      result = 2;
      return;
    }
    xs = static_cast<float>((static_cast<double>(x1) * s + (static_cast<double>(y0) - y1) - static_cast<double>(m) * x0) / (s - m));
    ys = static_cast<float>((static_cast<double>(xs) - x0) * m + y0);
    // Without this, rounding could put ys just off a level segment and turn a hit into a miss.
    if (y2 == y1) ys = y1;
  }
  // A product of 1 means both ends lie on one side; xs 3 between 1 and 5 gives 1 * -1.
  int a = sgn(static_cast<double>(xs) - x1), b = sgn(static_cast<double>(xs) - x2);
  int c = sgn(static_cast<double>(ys) - y1), d = sgn(static_cast<double>(ys) - y2);
  result = (a * b <= 0 && c * d <= 0) ? 1 : 0;
}

}  // namespace tes
