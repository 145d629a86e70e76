// A dashed line in world coordinates: pieces of four pixels, alternately in the pen and
// in the default pen (which print output leaves out).
#include <cmath>

#include "groundwater/aqvo2/output.h"
#include "incl/gracom.h"
#include "legacy/graphics.h"

namespace tes {

void Strlrt(float x1, float y1, float x2, float y2, std::int32_t pen) {
  const double dash = 4.0 * (double(gracom.XMAX) - gracom.XMIN) / gracom.VPW;
  const double length = std::hypot(double(x2) - x1, double(y2) - y1);
  std::int32_t n = static_cast<std::int32_t>(length / dash);
  if (n < 1) n = 1;
  const float dx = static_cast<float>((double(x2) - x1) / n), dy = static_cast<float>((double(y2) - y1) / n);
  float x = x1, y = y1;
  Gramov(x, y);
  std::int32_t current = gracom.DEFPEN;
  for (std::int32_t k = 1; k <= n; ++k) {
    x += dx;
    y += dy;
    current = current == gracom.DEFPEN ? pen : gracom.DEFPEN;
    Graplt(x, y, current);
  }
}

}  // namespace tes
