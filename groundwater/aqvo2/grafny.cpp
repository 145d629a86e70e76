// World y to the pixel row of the drawing area, row 0 at the top.
#include "groundwater/aqvo2/output.h"
#include "incl/gracom.h"
#include "legacy/graphics.h"

namespace tes {

std::int32_t Grafny(float y) {
  const double h = gracom.PIXH - 1;
  const std::int32_t k = static_cast<std::int32_t>(double(Grafby(y)) / 180.0 * h + 0.5);
  return (gracom.PIXH - 1) - k;
}

}  // namespace tes
