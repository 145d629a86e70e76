// Grapss: a line segment in a line style, from the current point.
#include "framework/project/metafile.h"
#include "groundwater/aqvo2/driver.h"
#include "legacy/graphics.h"
#include "legacy/graphics_impl.h"

namespace tes {

namespace {
constexpr std::int32_t kDashed = 4, kDotted = 5, kSolid = 1;
}

void Grapss(float x, float y, std::int32_t style, std::int32_t pen) {
  if (graphics_detail::plot_records()) {
    graphics_detail::plot_record("('$PLSS ',2E15.8,2I6)", {rt::item(x), rt::item(y), rt::item(style), rt::item(pen)});
    return;
  }
  if (style == 1) Mltype(kDashed);
  if (style == 2) Mltype(kDotted);
  Graplt(x, y, pen);
  Mltype(kSolid);
}

}  // namespace tes
