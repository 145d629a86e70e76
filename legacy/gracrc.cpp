// Gracrc: a circle of 72 steps, filled as a polygon when a fill kind is given.
#include <cmath>

#include "legacy/graphics.h"
#include "legacy/graphics_impl.h"

namespace tes {

namespace {

constexpr int kSteps = 72;
constexpr double kPi = 3.14159;  // the value the circles have always been drawn with

}  // namespace

void Gracrc(float x, float y, float r, std::int32_t pen, std::int32_t colour, std::int32_t kind) {
  using namespace graphics_detail;
  if (plot_records()) {
    plot_record("('$CIRCL',3E15.8,3I6)",
                {rt::item(x), rt::item(y), rt::item(r), rt::item(pen), rt::item(colour), rt::item(kind)});
    return;
  }
  Gramov(static_cast<float>(double(x) + r), y);
  for (int i = 1; i <= kSteps; ++i) {
    const double a = 5.0 * i * kPi / 180.0;
    const float px = static_cast<float>(double(x) + double(r) * std::cos(a));
    const float py = static_cast<float>(double(y) + double(r) * std::sin(a));
    gracom.X(i) = px;
    gracom.Y(i) = py;
    Graplt(px, py, pen);
  }
  if (kind != 0) Grapfl(kSteps, pen, colour, kind);
}

}  // namespace tes
