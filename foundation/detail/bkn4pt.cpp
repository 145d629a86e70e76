// Bkn4pt: whether the bars of a placement stay inside the footing's bounding box. Plan
// coordinates are relative to the column centre, z is counted downwards from the top of the
// footing; the pocket walls of a pocket footing (type 2) reach up to z = -GEO(19).
#include <algorithm>

#include "foundation/detail/boka3.h"
#include "incl/bokbew.h"
#include "incl/bokgeo.h"
#include "incl/fundih.h"

namespace tes {

namespace {

// The ends of one axis of the placement, smaller first.
struct Span {
  double lo = 0;
  double hi = 0;
};

Span span(double a, double b) { return {std::min(a, b), std::max(a, b)}; }

}  // namespace

FootingBox footing_box() {
  const auto& geo = bokgeo.GEO;
  FootingBox box;
  box.lo[0] = -static_cast<double>(geo(4));
  box.hi[0] = static_cast<double>(geo(1)) - geo(4);
  box.lo[1] = -static_cast<double>(geo(6));
  box.hi[1] = static_cast<double>(geo(2)) - geo(6);
  box.lo[2] = fundih.JOBI(1) == 2 ? -static_cast<double>(geo(19)) : 0.0;
  box.hi[2] = geo(3);
  return box;
}

void Bkn4pt(std::int32_t i, std::int32_t& fault) {
  auto& b = bokbew;
  fault = 1;
  // A placement that names no bar position of the job, or no direction, lies nowhere: it
  // fails the test (and its position is never read).
  const std::int32_t p = b.PLC(i, 1);
  const std::int32_t m = std::min<std::int32_t>(fundih.JOBI(60), kPositions);
  const std::int32_t direction = b.PLC(i, 2);
  if (p < 1 || p > m || direction < 1 || direction > 3) return;

  const std::int32_t n = b.PLC(i, 3);
  const std::int32_t kind = b.PLC(i, 4);
  const double x = b.PLR(i, 1), y = b.PLR(i, 2), z = b.PLR(i, 3), s = b.PLR(i, 4);
  // Angled placements beyond 90 degrees run their bars the other way round.
  const double sigma = (kind == 6 || kind == 7) && b.PLI(i) > 90 ? -1.0 : 1.0;
  double l1 = b.PSR(p, 1), l2 = b.PSR(p, 2);
  // A kind-4 bar stands across the distribution in direction 1.
  if (kind == 4 && direction == 1) std::swap(l1, l2);
  const double run = (n - 1) * s;

  Span sx, sy, sz;
  switch (direction) {
    case 1:
      sx = span(x, x + sigma * l1);
      sy = span(y - l2, y);
      sz = span(z, z + run);
      break;
    case 2:
      sx = span(x, x + run);
      sy = span(y - sigma * l1, y);
      sz = span(z - l2, z);
      break;
    default:
      sx = span(x, x + sigma * l1);
      sy = span(y, y + run);
      sz = span(z - l2, z);
      break;
  }

  const FootingBox box = footing_box();
  bool out = sx.lo < box.lo[0] || sx.hi > box.hi[0] || sy.lo < box.lo[1] || sy.hi > box.hi[1] || sz.hi > box.hi[2];
  // Kinds 2 and 6 may reach above the top of the footing.
  if (kind != 2 && kind != 6) out = out || sz.lo < box.lo[2];
  fault = out ? 1 : 0;
}

}  // namespace tes
