// Plan plot of the boreholes.
#include "groundwater/mesh/plan_plots.h"
#include "groundwater/mesh/plot_window.h"

namespace tes {

namespace {
constexpr std::int32_t kBoreholePlanTitle = 56;
}

void Pprofe() { mesh::borehole_plan(kBoreholePlanTitle); }

}  // namespace tes
