// A line from the current point in a line style: 1 dashed (line type 4), 2 dotted (line
// type 5), any other the current line type; solid lines follow.
#include "framework/project/metafile.h"
#include "groundwater/aqvo2/output.h"
#include "legacy/graphics.h"
#include "legacy/graphics_impl.h"

namespace tes {

void Grapss(float x, float y, std::int32_t style, std::int32_t pen) {
  if (graphics_detail::plot_records()) {
    graphics_detail::plot_record("('$PLSS ',2E15.8,2I6)", {rt::item(x), rt::item(y), rt::item(style), rt::item(pen)});
    return;
  }
  if (style == 1) Mltype(4);
  if (style == 2) Mltype(5);
  Graplt(x, y, pen);
  Mltype(1);
}

}  // namespace tes
