// Value range of the mesh and its plot window.
#include "groundwater/mesh/mesh_work.h"
#include "groundwater/mesh/plan_plots.h"
#include "groundwater/mesh/plot_window.h"

namespace tes {

using namespace mesh;

// A negative mode returns the node range itself, mode 1 the plot window fitted to it; other modes
// add no node and go through the fit as well.
void Werber(std::int32_t& mode, float& xmin, float& xmax, float& ymin, float& ymax, float& /*spare*/) {
  Range r;
  if (mode == 1 || mode < 0)
    for (int c = 0; c <= nc(); ++c)
      for (int row = 0; row <= nr(); ++row) r.add(xcol(c), ynode(row, c));
  // Both exits get the widened range.
  r.widen_flat();
  if (mode < 0) {
    xmin = static_cast<float>(r.xmin), xmax = static_cast<float>(r.xmax);
    ymin = static_cast<float>(r.ymin), ymax = static_cast<float>(r.ymax);
    return;
  }
  PlotWindow w = fit_range(r, 1.0f);
  xmin = w.xmin, xmax = w.xmax, ymin = w.ymin, ymax = w.ymax;
}

}  // namespace tes
