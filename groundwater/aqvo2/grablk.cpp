// The scale bar of the result plots: a bar of a rounded length (1, 2 or 5 times a power of
// ten) that takes between a tenth and a fifth of the viewport's width, with its value and
// unit and a title above it.
#include <cmath>
#include <string>

#include "groundwater/aqvo2/output.h"
#include "incl/gracom.h"
#include "legacy/catalogue.h"
#include "legacy/graphics.h"
#include "legacy/graphics_impl.h"
#include "rt/units.h"

namespace tes {

void Grablk(std::int32_t ix, std::int32_t iy, float a, float b, std::int32_t t1, std::int32_t t2, std::int32_t pen) {
  if (graphics_detail::plot_records()) {
    graphics_detail::plot_record("('$MBALK',2I5,2F12.5,3I5)", {rt::item(ix), rt::item(iy), rt::item(a), rt::item(b),
                                                                  rt::item(t1), rt::item(t2), rt::item(pen)});
    return;
  }
  // A bar of no range has no length to show.
  if (!(a > 0)) return;
  const std::int32_t e = static_cast<std::int32_t>(std::log10(double(a)));
  const double p = std::pow(10.0, e);
  float f = 1.0f;
  float L = static_cast<float>(double(b) / (double(a) / p));
  const std::int32_t limit = gracom.VPW / 5;
  auto measure = [&] { return Grafnx(L) - Grafnx(0.0f); };
  std::int32_t w = measure();
  while (w > limit) {
    L /= 2, f /= 2;
    w = measure();
    if (w <= limit) break;
    L /= 5, f /= 5;
    w = measure();
  }
  for (bool changed = true; changed;) {
    changed = false;
    if (5 * w <= limit) {
      L *= 5, f *= 5;
      w = measure();
      changed = true;
    }
    if (2 * w <= limit) {
      L *= 2, f *= 2;
      w = measure();
      changed = true;
    }
  }
  const float V = static_cast<float>(p * f);
  const char* format = V >= 1 ? "(F10.1)" : V >= 0.1f ? "(F10.2)" : V >= 0.01f ? "(F10.3)" : "(E10.2)";
  rt::Chars<10> number;
  rt::write_internal(number.ref(), format, rt::ItemList{rt::val(V)});
  std::string value(number.view());
  value.erase(0, value.find_first_not_of(' '));
  rt::Chars<80> unit;
  std::int32_t n = 0;
  ExtvuxA(t1, unit.ref(), n);
  const std::string label = value + " " + std::string(unit.view().substr(0, static_cast<std::size_t>(std::max(n, 0)))) + '\0';

  const std::int32_t px = Grapix(ix);
  std::int32_t py = Grapiy(iy);
  if (iy < 0) py = gracom.VPH - Grapiy(20) + Grapiy(iy);
  const float X = Grafix(px + Grapix(5));
  const float Y = Grafiy(gracom.VPT + gracom.VPH - py);
  const float tick = static_cast<float>(double(L) / 20.0);
  Gramov(X, Y + tick);
  Graplt(X, Y, pen);
  Graplt(X + L, Y, pen);
  Graplt(X + L, Y + tick, pen);
  Gratxt(px + Grapix(5), gracom.VPH - py - Grapiy(8), 0, 0, 1, label, pen, 1, 1);
  Gratxi(px, gracom.VPH - py - Grapiy(8) - Grapiy(12), 0, 0, 1, t2, pen, 1, 1);
}

}  // namespace tes
