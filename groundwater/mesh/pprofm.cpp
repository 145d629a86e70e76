// Plan plot of the boreholes in its own window: the range lowered by an eighth of its
// larger extent, wide axis margins, and the window fitted by the graphics library.
#include <algorithm>

#include "groundwater/mesh/mesh_plots.h"
#include "groundwater/mesh/plan_plots.h"
#include "groundwater/mesh/plot_window.h"
#include "legacy/graphics.h"

namespace tes {

using namespace mesh;

namespace {
constexpr std::int32_t kPlanTitle = 333;
}

void Pprofm(std::int32_t& title, std::int32_t& marker, std::int32_t& axis) {
  Range r = borehole_range();
  // A zero width (one borehole, or all on a vertical line) would leave the fit nothing to
  // scale by: it is widened as the other plans widen it.
  if (r.xmax == r.xmin) r.widen_flat();
  double d = std::max(r.xmax - r.xmin, r.ymax - r.ymin);
  float xmin = static_cast<float>(r.xmin), xmax = static_cast<float>(r.xmax);
  float ymin = static_cast<float>(r.ymin - d / 8), ymax = static_cast<float>(r.ymax);
  float fx = 8, fy = 4;
  if (large_viewport()) fx *= 2, fy *= 2;
  xmin = xmin - (xmax - xmin) / fx;
  ymin = ymin - (ymax - ymin) / fy;
  // The library widens its own copy; the markers are sized by the limits above.
  float wx0 = xmin, wx1 = xmax, wy0 = ymin, wy1 = ymax;
  Gramst(wx0, wx1, wy0, wy1);
  frame_axes(kPlanTitle, 80, 40, axis, title);
  std::int32_t names = 1;
  float h = (xmax - xmin) / 250;
  Pprofi(names, h, marker, axis);
}

}  // namespace tes
