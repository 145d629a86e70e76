// Sa7000: the segment test of the input checks. Segment 1 from (x1, y1) to (x2, y2) must
// not be vertical (its slope is taken); the callers guard that.
#include <cmath>

#include "groundwater/model/gw_model.h"

namespace tes {

namespace {

constexpr double kEps = 0.0001;

float distance(double ax, double ay, double bx, double by) {
  return static_cast<float>(std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay)));
}

// The point lies on the segment when the segment's length and the two distances from its
// ends agree, and it is not at either end's x.
bool on_segment(float ax, float ay, float bx, float by, float px, float py) {
  const double len = distance(ax, ay, bx, by);
  const double rest = static_cast<double>(distance(ax, ay, px, py)) + static_cast<double>(distance(bx, by, px, py));
  return std::fabs(len - rest) < kEps && std::fabs(static_cast<double>(px) - ax) > kEps &&
         std::fabs(static_cast<double>(px) - bx) > kEps;
}

}  // namespace

void Sa7000(float& x1, float& y1, float& x2, float& y2, float& x3, float& y3, float& x4, float& y4, float& xs,
            float& ys, std::int32_t& result) {
  result = kSegNoCrossing;
  if (distance(x3, y3, x4, y4) < kEps) return;
  const float m1 = static_cast<float>((static_cast<double>(y2) - y1) / (static_cast<double>(x2) - x1));
  if (std::fabs(static_cast<double>(x4) - x3) < kEps) {
    xs = x3;
    ys = static_cast<float>((static_cast<double>(xs) - x1) * m1 + y1);
  } else {
    const float m2 = static_cast<float>((static_cast<double>(y4) - y3) / (static_cast<double>(x4) - x3));
    if (std::fabs(static_cast<double>(m2) - m1) < kEps) {
      result = kSegParallel;
      const double at_x1 = (static_cast<double>(x1) - x3) * m2 + y3;
      if (std::fabs(at_x1 - y1) < kEps) result = kSegOneLine;
      return;
    }
    xs = static_cast<float>((static_cast<double>(x3) * m2 + (static_cast<double>(y1) - y3) - static_cast<double>(x1) * m1) /
                            (static_cast<double>(m2) - m1));
    ys = static_cast<float>((static_cast<double>(xs) - x1) * m1 + y1);
    if (y4 == y3) ys = y3;
  }
  if (on_segment(x1, y1, x2, y2, xs, ys) && on_segment(x3, y3, x4, y4, xs, ys)) result = kSegCrossing;
}

}  // namespace tes
