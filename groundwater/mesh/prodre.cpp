// Plan plot of the triangle net.
#include "groundwater/mesh/plan_plots.h"
#include "groundwater/mesh/plot_window.h"

namespace tes {

void Prodre() {
  mesh::simple_plan();
  std::int32_t pen = mesh::plot_colour(4), outline = 0, numbered = 1;
  Pdrnet(pen, outline, numbered);
}

}  // namespace tes
