// Plan plot of the boreholes and the contour elements.
#include "groundwater/mesh/mesh_plots.h"
#include "groundwater/mesh/plan_plots.h"
#include "groundwater/mesh/plot_window.h"

namespace tes {

using namespace mesh;

void Prokon() {
  simple_plan();
  std::int32_t a = plot_colour(2), b = plot_colour(5), c = plot_colour(6);
  Ppkele(a, b, c);
}

}  // namespace tes
