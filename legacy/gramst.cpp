// Gramst: fits a world window to the drawing area's shape, with 10 % margins.
#include "legacy/graphics.h"
#include "legacy/graphics_impl.h"

namespace tes {

namespace {

// Widens lo..hi by a tenth of its extent on both sides.
void margins(float& lo, float& hi) {
  const double d = double(hi) - lo;
  hi = static_cast<float>(double(hi) + d / 10.0);
  lo = static_cast<float>(double(hi) - 1.2 * d);
}

}  // namespace

void Gramst(float& xmin, float& xmax, float& ymin, float& ymax) {
  using namespace graphics_detail;
  if (plot_records())
    plot_record("('$MSTAB',4E15.8)", {rt::item(xmin), rt::item(xmax), rt::item(ymin), rt::item(ymax)});
  widen(xmin, xmax);
  widen(ymin, ymax);
  // The drawing area's height over its width, on the screen or in print.
  const float r = gracom.GRMODE == kDeviceScreen ? static_cast<float>(double(gracom.SCRH) / gracom.SCRW)
                                                 : static_cast<float>(double(gracom.PRTH) / gracom.PRTW);
  if ((double(ymax) - ymin) / (double(xmax) - xmin) > r) {
    xmin = static_cast<float>(double(xmax) - (double(ymax) - ymin) / r);
  } else {
    ymax = static_cast<float>(double(ymin) + double(r) * (double(xmax) - xmin));
  }
  margins(xmin, xmax);
  margins(ymin, ymax);
  set_world(xmin, xmax, ymin, ymax);
}

}  // namespace tes
