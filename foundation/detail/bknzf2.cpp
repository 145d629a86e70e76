// BKNZF2, Bknzfi, Bknzfd: the bars of the placements in one view of the foundation drawing.
#include <algorithm>
#include <cmath>

#include "foundation/common/numbers.h"
#include "foundation/detail/bokpl.h"
#include "foundation/detail/drawing.h"
#include "framework/project/metafile.h"
#include "incl/boka_inc.h"
#include "incl/bokbew.h"
#include "incl/fundih.h"
#include "timber/common/dimension.h"

namespace tes {

namespace {

// A structural point (metres from the reference point).
struct Xyz {
  double x, y, z;
};

// The orientation of the placement's shape.
std::int32_t orientation(std::int32_t i) {
  const std::int32_t kind = bokbew.PLC(i, 4);
  if (kind == 4) return 1;
  if ((kind == 6 || kind == 7) && bokbew.PLI(i) > 90) return 2;
  return 0;
}

// Point k of the placement's first bar from its shape point (u, v).
Xyz placed(std::int32_t i, double u, double v) {
  const auto& b = bokbew;
  const double x = b.PLR(i, 1), y = b.PLR(i, 2), z = b.PLR(i, 3);
  switch (b.PLC(i, 2)) {
    case 1: return {x + u, y - v, z};
    case 2: return {x, y - u, z - v};
    default: return {x + u, y, z - v};
  }
}

// The drawing point of a structural point in view `kind`.
void project(std::uint8_t kind, float s, float xr, float yr, const Xyz& q, float& px, float& py) {
  switch (kind) {
    case 1: px = num::store(xr + s * q.x), py = num::store(yr - s * q.y); break;
    case 2: px = num::store(xr + s * q.z), py = num::store(yr - s * q.y); break;
    default: px = num::store(xr + s * q.x), py = num::store(yr - s * q.z); break;
  }
}

}  // namespace

bool bars_drawable() {
  const auto& b = bokbew;
  for (long k = 52; k <= 54; ++k)
    if (!draw_length_ok(fundih.JOBR(k))) return false;
  const ResultCounts c = result_counts();
  for (std::int32_t i = 1; i <= c.n; ++i) {
    if (!placement_named(i, c)) continue;
    for (long j = 1; j <= 4; ++j)
      if (!draw_length_ok(b.PLR(i, j))) return false;
    // The shape's values as Bknzfm reads them: the overall values, the diameter, the legs
    // and the points of a free shape.
    const std::int32_t p = b.PLC(i, 1);
    const long last = b.PSC(p, 1) == 13 ? std::max<long>(9, 4 + 2 * free_shape_points(p)) : 9;
    for (long j = 1; j <= last; ++j)
      if (j != 3 && !draw_length_ok(b.PSR(p, j))) return false;
  }
  return true;
}

bool Bknzfi(std::int32_t test, std::int32_t i) {
  const std::int32_t w = fundih.JOBI(50);
  if ((w & 32) == 0 && (w & 64) == 0) return false;
  const bool all = (w & 64) == 0;
  if (test == 1) return (w & 256) != 0 && (all || (boka.PLN(i) & 4) != 0);
  if (test == 0) return (w & 512) != 0 && (all || (boka.PLN(i) & 2) != 0);
  return true;
}

void Bknzfd(std::int32_t i, std::uint8_t kind, float c, DrawLine& u, DrawLine& v, std::int32_t& n) {
  n = 0;
  if (bokbew.PLC(i, 2) == kind) return;
  DrawLine sx, sy;
  std::int32_t m = 0;
  Bknzfm(bokbew.PLC(i, 1), 1, orientation(i), sx, sy, m);
  // The coordinate across the cutting plane.
  auto across = [kind](const Xyz& q) { return kind == 1 ? q.z : kind == 2 ? q.x : q.y; };
  for (std::int32_t j = 2; j <= m && n < kDrawPoints; ++j) {
    const Xyz p0 = placed(i, sx(j - 1), sy(j - 1)), p1 = placed(i, sx(j), sy(j));
    const double w0 = num::store(across(p0)), w1 = num::store(across(p1));
    if ((c - w1) * (c - w0) > -double(0.000001f)) continue;
    const double f = std::fabs(c - w0) / std::fabs(w1 - w0);
    const Xyz q{p0.x + f * (p1.x - p0.x), p0.y + f * (p1.y - p0.y), p0.z + f * (p1.z - p0.z)};
    ++n;
    u(n) = num::store(kind == 2 ? q.y : q.x);
    v(n) = num::store(kind == 1 ? q.y : q.z);
  }
}

void BKNZF2(std::uint8_t kind, float s, std::int32_t mode, float xr, float yr) {
  const auto& b = bokbew;
  Bokdraw& d = bokdraw;
  const ResultCounts c = result_counts();

  // Bars in the view's plane: the first bar of each placement.
  draw_start(mode, 4, 16);
  for (std::int32_t i = 1; i <= c.n; ++i) {
    if (!placement_named(i, c) || b.PLC(i, 2) != kind || !Bknzfi(1, i)) continue;
    DrawLine sx, sy;
    std::int32_t m = 0;
    Bknzfm(b.PLC(i, 1), 1, orientation(i), sx, sy, m);
    for (std::int32_t k = 1; k <= m; ++k) project(kind, s, xr, yr, placed(i, sx(k), sy(k)), d.bx(k), d.by(k));
    Bknzfl(d.bx.data(), d.by.data(), m);
  }
  // Placements of kind 6 seen edgewise in the sections.
  for (std::int32_t i = 1; i <= c.n; ++i) {
    if (!placement_named(i, c) || b.PLC(i, 4) != 6 || !Bknzfi(1, i)) continue;
    const double len = s * double(b.PSR(b.PLC(i, 1), 2));
    if (kind == 3 && b.PLC(i, 2) == 2) {
      d.bx(1) = d.bx(2) = num::store(xr + s * double(b.PLR(i, 1)));
      d.by(1) = num::store(yr - s * double(b.PLR(i, 3)));
      d.by(2) = num::store(d.by(1) + len);
      Bknzfl(d.bx.data(), d.by.data(), 2);
    } else if (kind == 2 && b.PLC(i, 2) == 3) {
      d.bx(1) = num::store(xr + s * double(b.PLR(i, 3)));
      d.bx(2) = num::store(d.bx(1) - len);
      d.by(1) = d.by(2) = num::store(yr - s * double(b.PLR(i, 2)));
      Bknzfl(d.bx.data(), d.by.data(), 2);
    }
  }
  // Bars crossing the cutting plane: one circle per crossing point and bar, stepped by the
  // spacing; circles whose centre lies outside the window are left out.
  draw_start(mode, 4, 6);
  const float cut = kind == 1 ? fundih.JOBR(54) : kind == 2 ? fundih.JOBR(52) : fundih.JOBR(53);
  for (std::int32_t i = 1; i <= c.n; ++i) {
    if (!placement_named(i, c) || b.PLC(i, 2) == kind || !Bknzfi(0, i)) continue;
    std::int32_t m = 0;
    Bknzfd(i, kind, cut, d.dx, d.dy, m);
    const std::int32_t p = b.PLC(i, 1), plane = b.PLC(i, 2);
    const float r = num::store(s * double(b.PSR(p, 4)) / 2.0);
    const float step = num::store(s * double(b.PLR(i, 4)));
    // The spacing runs along x (plane 2), y (plane 3) or z (plane 1).
    const bool first = plane == 2 || (plane == 1 && kind == 2);
    for (std::int32_t k = 1; k <= m; ++k) {
      float x = 0, y = 0;
      const double u = d.dx(k), v = d.dy(k);
      switch (kind) {
        case 1: project(kind, s, xr, yr, {u, v, 0}, x, y); break;
        case 2: project(kind, s, xr, yr, {0, u, v}, x, y); break;
        default: project(kind, s, xr, yr, {u, 0, v}, x, y); break;
      }
      const std::int32_t bars = std::max<std::int32_t>(1, b.PLC(i, 3));
      for (std::int32_t bar = 1; bar <= bars; ++bar) {
        if (bar > 1) {
          if (first) x = num::store(double(x) + step);
          else y = num::store(double(y) - step);
        }
        if (Bknzfp(x, y)) Mcirc(30.0f, x, y, r, r, 0.0f, 6.27f, 0.0f);
      }
    }
  }
}

}  // namespace tes
