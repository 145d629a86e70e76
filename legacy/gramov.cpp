// Gramov: sets the current point.
#include "legacy/graphics.h"
#include "legacy/graphics_impl.h"

namespace tes {

void Gramov(float x, float y) {
  using namespace graphics_detail;
  if (plot_records()) {
    plot_record("('$MOVE ',2E15.8)", {rt::item(x), rt::item(y)});
    return;
  }
  gracom.XCUR = x;
  gracom.YCUR = y;
}

}  // namespace tes
