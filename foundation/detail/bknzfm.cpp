// Bknzfm: the polyline of a bar position's shape in the bar's own plane.
#include <algorithm>
#include <cmath>

#include "foundation/common/numbers.h"
#include "foundation/detail/bokpl.h"
#include "foundation/detail/drawing.h"
#include "incl/bokbew.h"

namespace tes {

namespace {

// Turns a bar position's shape code and leg lengths into a polyline in the bar's own plane. Bknzfm
// appends the points through Shape, which writes straight into the caller's arrays and counts from
// 1, then mirrors and turns them in place. The count reaches the caller only after the switch, so
// an unknown code or position yields n = 0. A detail of 1 gives the plain outline BKNZF2 draws.
struct Shape {
  DrawLine& x;
  DrawLine& y;
  std::int32_t n = 0;
  void add(double u, double v) {
    ++n;
    x(n) = num::store(u);
    y(n) = num::store(v);
  }
};

}  // namespace

void Bknzfm(std::int32_t p, std::int32_t detail, std::int32_t orientation, DrawLine& x, DrawLine& y,
            std::int32_t& n) {
  n = 0;
  if (p < 1 || p > kPositions) return;
  const auto& b = bokbew;
  const double a = b.PSR(p, 5), bb = b.PSR(p, 6), c = b.PSR(p, 7), d = b.PSR(p, 8), e = b.PSR(p, 9);
  const double cos5 = std::cos(0.5), sin5 = std::sin(0.5);
  Shape s{x, y};
  switch (b.PSC(p, 1)) {
    case 1:
      s.add(0, 0), s.add(a, 0);
      break;
    case 2:
      s.add(0, a), s.add(0, 0);
      if (std::fabs(bb) >= double(0.0001f)) s.add(bb, 0);
      break;
    case 3:
      s.add(0, a), s.add(0, 0), s.add(bb, 0), s.add(bb, c);
      break;
    case 4:
      s.add(a, bb), s.add(0, bb), s.add(0, 0), s.add(c, 0), s.add(c, d), s.add(c - e, d);
      break;
    case 5: {
      // The ring: the angle grows step by step in single precision.
      const double D = b.PSR(p, 1);
      // 35 steps of this size make a full turn, so point 36 falls on point 1 and closes the ring.
      float t = 0.7853975f;
      for (int k = 1; k <= 36; ++k) {
        s.add((std::cos(double(t)) + 1.0) * D / 2.0, (std::sin(double(t)) + 1.0) * D / 2.0);
        t = num::store(double(t) + double(0.17951943f));
      }
      if (detail == 0) {
        const double h = double(0.7071f) * bb;
        const double x36 = x(36), y36 = y(36), x35 = x(35), y35 = y(35);
        // One stroke has to show both ends, so it runs out along the first, back over it and on to
        // the second.
        s.add(x36 - h, y36 - h), s.add(x36, y36), s.add(x35, y35), s.add(x35 - h, y35 - h);
      }
      break;
    }
    case 6:
      if (detail == 1) {
        s.add(0, bb), s.add(0, 0), s.add(a, 0), s.add(a, bb), s.add(0, bb);
      } else {
        // The leg from (0, bb) is turned up by 0.5 radian with c square to it; unturned, it would
        // hide the other end along the top.
        s.add(a * cos5 + c * sin5, a * sin5 + bb - c * cos5), s.add(a * cos5, a * sin5 + bb);
        s.add(0, bb), s.add(0, 0), s.add(a, 0), s.add(a, bb), s.add(a - c, bb);
      }
      break;
    case 7:
      s.add(0, bb), s.add(a, 0), s.add(a + c, 0), s.add(a + c + d, bb);
      break;
    case 8: {
      double p2x = a, p2y = bb - d;
      // Turning leg d out about (a, bb) keeps it off the upright leg at x = a.
      if (detail != 1) p2x = a + d * sin5, p2y = bb - d * cos5;
      double p1x = a - e, p1y = bb - d;
      if (detail != 1) p1x = num::store(p2x) - e * cos5, p1y = num::store(p2y) - e * sin5;
      const bool hook = std::fabs(e) >= double(0.001f);
      if (hook) s.add(p1x, p1y);
      s.add(p2x, p2y), s.add(a, bb), s.add(0, bb), s.add(0, 0), s.add(a, 0), s.add(a, c);
      if (hook) s.add(a - e, c);
      break;
    }
    case 9:
      s.add(0, c), s.add(a, c), s.add(a + bb, 0);
      break;
    case 10:
      s.add(0, d), s.add(a, d), s.add(a + bb, 0), s.add(a + bb + d, 0);
      break;
    case 11:
      s.add(0, c), s.add(a, c), s.add(a + bb, 0), s.add(a + bb + d, 0), s.add(a + 2 * bb + d, c);
      s.add(a + 2 * bb + d + e, c);
      break;
    case 12: {
      const bool ends = std::fabs(e) > double(0.001f);
      if (ends) s.add(c - e, bb - d);
      s.add(c, bb - d), s.add(c, bb), s.add(0, bb), s.add(0, 0), s.add(a, 0), s.add(a, bb), s.add(a - c, bb);
      s.add(a - c, bb - d);
      if (ends) s.add(a - c + e, bb - d);
      break;
    }
    case 13: {
      const std::int32_t m = free_shape_points(p);
      if (m < 1) break;
      // The smallest coordinates are moved to 0, where the mirroring below expects the shape to
      // begin.
      float umin = b.PSR(p, 5), vmin = b.PSR(p, 6);
      for (std::int32_t k = 1; k <= m; ++k) {
        umin = std::min(umin, b.PSR(p, 3 + 2 * k));
        vmin = std::min(vmin, b.PSR(p, 4 + 2 * k));
      }
      for (std::int32_t k = 1; k <= m; ++k)
        s.add(double(b.PSR(p, 3 + 2 * k)) - umin, double(b.PSR(p, 4 + 2 * k)) - vmin);
      break;
    }
    default:
      return;
  }
  n = s.n;
  const std::uint8_t mirror = b.PSC(p, 3);
  // Mirroring comes before turning because PSR(p,1) and PSR(p,2) are sizes along the unturned
  // axes. With PSR(p,1) = 2, an x of 0.5 becomes 1.5, and orientation 2 makes that -1.5.
  for (std::int32_t k = 1; k <= n; ++k) {
    if (mirror == 2 || mirror == 3) y(k) = num::store(double(b.PSR(p, 2)) - y(k));
    if (mirror == 1 || mirror == 3) x(k) = num::store(double(b.PSR(p, 1)) - x(k));
    if (orientation == 1) std::swap(x(k), y(k));
    else if (orientation == 2) x(k) = -x(k);
  }
}

}  // namespace tes
