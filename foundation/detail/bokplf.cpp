// Bokplk and Bokplf: the kind that first uses a bar position, and the factor of an angled
// placement (its right angle in the first decimal, its number along its side before it).
#include <algorithm>
#include <cmath>

#include "foundation/detail/boka3.h"
#include "foundation/detail/bokpl.h"
#include "incl/bokbew.h"

namespace tes {

namespace {

constexpr double kNear = double(0.001f);  // metres within which a point lies on a side

// The side of the box of the kind-6 points that the point (x, y) lies on: 2 low x, 4 high x
// (before 2), 3 low y, 1 high y, 0 none.
std::int32_t side(double x, double y, double xmin, double xmax, double ymin, double ymax) {
  if (std::abs(x - xmax) < kNear) return 4;
  if (std::abs(x - xmin) < kNear) return 2;
  if (std::abs(y - ymin) < kNear) return 3;
  if (std::abs(y - ymax) < kNear) return 1;
  return 0;
}

}  // namespace

std::int32_t Bokplk(std::int32_t p) {
  const ResultCounts c = result_counts();
  for (std::int32_t i = 1; i <= c.n; ++i)
    if (bokbew.PLC(i, 1) == p) return bokbew.PLC(i, 4);
  return 0;
}

float Bokplf(std::int32_t i) {
  const auto& PLR = bokbew.PLR;
  const ResultCounts c = result_counts();
  double f = 1.0;  // the start value of any other angle
  switch (bokbew.PLI(i)) {
    case 0: f = double(1.2f); break;
    case 90: f = double(1.1f); break;
    case 180: f = double(1.4f); break;
    case 270: f = double(1.3f); break;
    default: break;
  }
  const auto kind6 = [&](std::int32_t j) { return bokbew.PLC(j, 4) == 6; };
  double xmin = PLR(i, 1), xmax = xmin, ymin = PLR(i, 2), ymax = ymin;
  for (std::int32_t j = 1; j <= c.n; ++j) {
    if (!kind6(j)) continue;
    xmin = std::min<double>(xmin, PLR(j, 1));
    xmax = std::max<double>(xmax, PLR(j, 1));
    ymin = std::min<double>(ymin, PLR(j, 2));
    ymax = std::max<double>(ymax, PLR(j, 2));
  }
  const double xi = PLR(i, 1), yi = PLR(i, 2);
  const std::int32_t own = side(xi, yi, xmin, xmax, ymin, ymax);
  const bool along_x = own == 1 || own == 3;
  for (std::int32_t j = 1; j <= c.n; ++j) {
    if (!kind6(j) || side(PLR(j, 1), PLR(j, 2), xmin, xmax, ymin, ymax) != own) continue;
    if (along_x ? xi - PLR(j, 1) > kNear : yi - PLR(j, 2) < -kNear) f += 1.0;
  }
  if (along_x) f += 1.0;
  return static_cast<float>(f);
}

}  // namespace tes
