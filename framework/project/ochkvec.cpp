// Ochkvec: clips a vector to the pixel window; Osorpoi: the middle two of sorted points.
#include <cmath>

#include "framework/project/plotter.h"
#include "incl/ogracom.h"
#include "incl/olicom.h"

namespace tes {

void Osorpoi(std::int32_t n, PlotPoint* p, PlotPoint& a, PlotPoint& b) {
  for (std::int32_t i = 0; i < n - 1; ++i)
    for (std::int32_t j = i + 1; j < n; ++j)
      if (p[j].x < p[i].x) std::swap(p[i], p[j]);
  a = p[n / 2 - 1];
  b = p[n / 2];
}

namespace {

bool rejected(double x1, double y1, double x2, double y2, double left, double right, double bottom, double top) {
  return (x1 < left && x2 < left) || (x1 > right && x2 > right) || (y1 < bottom && y2 < bottom) ||
         (y1 > top && y2 > top);
}

}  // namespace

void Oclipv(double& x1, double& y1, double& x2, double& y2, double left, double right, double bottom, double top,
            std::int32_t& flag) {
  flag = -1;
  if (rejected(x1, y1, x2, y2, left, right, bottom, top)) return;
  PlotPoint a{}, b{};
  if (std::fabs(x2 - x1) <= 0.01) {
    // Vertical: sorted by y (held in x of the pairs).
    PlotPoint p[4] = {{y1, x1}, {y2, x2}, {bottom, x1}, {top, x1}};
    Osorpoi(4, p, a, b);
    y1 = a.x, x1 = a.y, y2 = b.x, x2 = b.y;
  } else if (std::fabs(y2 - y1) <= 0.01) {
    PlotPoint p[4] = {{x1, y1}, {x2, y2}, {left, y1}, {right, y1}};
    Osorpoi(4, p, a, b);
    x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
  } else {
    const double m = (y2 - y1) / (x2 - x1);
    const double c = y1 - m * x1;
    const PlotPoint at_left{left, m * left + c}, at_right{right, m * right + c};
    if ((at_left.y < bottom && at_right.y < bottom) || (at_left.y > top && at_right.y > top)) return;
    PlotPoint p[6] = {{x1, y1}, {x2, y2}, {(bottom - c) / m, bottom}, at_left, at_right, {(top - c) / m, top}};
    Osorpoi(6, p, a, b);  // points 3 and 4 of the six
    x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
    if (rejected(x1, y1, x2, y2, left, right, bottom, top)) return;
  }
  flag = 1;
}

void Ochkvec(double& x1, double& y1, double& x2, double& y2, std::int32_t& flag) {
  const double left = olicom.pixels[0], right = olicom.pixels[1];
  const double bottom = olicom.pixels[2], top = olicom.pixels[3];
  flag = -1;
  ogracom.clip = -1;
  // An empty pixel window (no usable screen configuration) shows nothing.
  if (!(right > left && top > bottom)) return;
  Oclipv(x1, y1, x2, y2, left, right, bottom, top, flag);
  ogracom.clip = flag;
}

}  // namespace tes
