// Grascl: sets the world window.
#include "legacy/graphics.h"
#include "legacy/graphics_impl.h"

namespace tes {

namespace graphics_detail {

void widen(float& lo, float& hi) {
  // Only exactly equal ends change, 5..5 becoming 4..6; a reversed range stays reversed.
  if (lo != hi) return;
  lo = static_cast<float>(double(lo) - 1.0);
  hi = static_cast<float>(double(hi) + 1.0);
}

}  // namespace graphics_detail

void Grascl(float xmin, float xmax, float ymin, float ymax) {
  using namespace graphics_detail;
  // The record takes the ranges before widening, and with no return here the world window is set
  // as well.
  if (plot_records())
    plot_record("('$SCALE',4E15.8)", {rt::item(xmin), rt::item(xmax), rt::item(ymin), rt::item(ymax)});
  widen(xmin, xmax);
  widen(ymin, ymax);
  set_world(xmin, xmax, ymin, ymax);
}

}  // namespace tes
