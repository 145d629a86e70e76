// Plan plot of the boreholes, the mesh and the contour elements: the plot of every
// element table and of the mesh generation's first stage.
#include "groundwater/mesh/mesh_plots.h"
#include "groundwater/mesh/plot_window.h"

namespace tes {

using namespace mesh;

namespace {
constexpr std::int32_t kElementPlanTitle = 331;
}

void Pkonel() {
  borehole_plan(kElementPlanTitle);
  std::int32_t mesh_pen = plot_colour(4), none = 0;
  Ppnetz(mesh_pen, none, none);
  std::int32_t a = plot_colour(2), b = plot_colour(5), c = plot_colour(6);
  Ppkele(a, b, c);
}

}  // namespace tes
