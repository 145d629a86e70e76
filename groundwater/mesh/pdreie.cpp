// The plot of the triangle-net chapter: the domain quadrilateral, the triangles and the
// numbered boreholes.
#include "groundwater/mesh/mesh.h"
#include "groundwater/mesh/mesh_plots.h"
#include "groundwater/mesh/mesh_work.h"
#include "groundwater/mesh/plan_plots.h"
#include "groundwater/mesh/plot_window.h"
#include "incl/wincom.h"
#include "legacy/boxes.h"
#include "legacy/graphics.h"

namespace tes {

using namespace mesh;

namespace {
// Draws one plot in the graphics window: title, a quadrilateral from the first two mesh columns
// and rows, the triangle net and the boreholes. The borehole range sets the world window, so it is
// tested and fitted before the title and lines are drawn.
constexpr std::int32_t kTriangleNetTitle = 75;
constexpr std::int32_t kFlatBoreholes = 390;
}  // namespace

void Pdreie() {
  Winclr(kGraphicsWindow, 0);
  std::int32_t initial = 0;
  Minetz(initial);
  Range r = borehole_range();
  // Equal limits mean that the boreholes share one x or one y; this plot then ends with a message,
  // where fit_boreholes would widen the range.
  if (r.xmin == r.xmax || r.ymin == r.ymax) {
    Graclo(0, 0);
    Winclr(0, 4);
    Winerr(kFlatBoreholes, kFlatBoreholes);
    Winclr(0, 4);
    return;
  }
  PlotWindow w = fit_range(r, 1.1f);
  Grascl(w.xmin, w.xmax, w.ymin, w.ymax);
  plot_title(kTriangleNetTitle, plot_colour(1));
  const std::int32_t c2 = plot_colour(2);
  Gramov(xcol(0), ynode(0, 0));
  Graplt(xcol(1), ynode(0, 1), c2);
  Graplt(xcol(1), ynode(1, 1), c2);
  Graplt(xcol(0), ynode(1, 0), c2);
  Graplt(xcol(0), ynode(0, 0), c2);
  std::int32_t pen = c2, outline = 0, numbered = aqvocm.PLOTMODE;
  Pdrnet(pen, outline, numbered);
  // A mode other than 1 makes Pprofi write borehole numbers instead of names.
  std::int32_t numbers = 2, c3 = plot_colour(3);
  float h = w.width / 250;
  Pprofi(numbers, h, c3, c3);
}

}  // namespace tes
