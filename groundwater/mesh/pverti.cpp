// The mesh plot: the mesh (generated afresh when everything is drawn), the contour
// elements and the section lines, the selected one reaching out to the window's edges.
#include "groundwater/mesh/mesh.h"
#include "groundwater/mesh/mesh_plots.h"
#include "groundwater/mesh/mesh_work.h"
#include "groundwater/mesh/plan_plots.h"
#include "groundwater/mesh/plot_window.h"
#include "incl/gracom.h"
#include "incl/wincom.h"
#include "legacy/boxes.h"
#include "legacy/graphics.h"

namespace tes {

using namespace mesh;

namespace {

constexpr std::int32_t kMeshPlotTitle = 157;

void line(float x1, float y1, float x2, float y2, std::int32_t pen) {
  Gramov(x1, y1);
  Graplt(x2, y2, pen);
}

// Section line L: a row (L up to NR + 1) or a column (a larger L).
void section(std::int32_t l, std::int32_t emphasis, std::int32_t pen) {
  const bool selected = l == aqvocm.PLOTMODE;
  if (l <= nr() + 1) {
    const int r = l - 1;
    if (r < 0) return;
    if (selected) {
      line(gracom.XMIN, ynode(r, 0), xcol(0), ynode(r, 0), emphasis);
      line(xcol(nc()), ynode(r, nc()), gracom.XMAX, ynode(r, nc()), emphasis);
    }
    Gramov(xcol(0), ynode(r, 0));
    for (int c = 1; c <= nc(); ++c) Graplt(xcol(c), ynode(r, c), pen);
    return;
  }
  const int c = l - nr() - 2;
  if (c > nc()) return;
  if (selected) {
    line(xcol(c), gracom.YMIN, xcol(c), ynode(0, c), emphasis);
    line(xcol(c), ynode(nr(), c), xcol(c), gracom.YMAX, emphasis);
  }
  line(xcol(c), ynode(0, c), xcol(c), ynode(nr(), c), pen);
}

}  // namespace

void Pverti() {
  Winclr(kGraphicsWindow, 0);
  if (aqvocm.PLOTMODE == 0) {
    aqvocm.STATE = 0;
    std::int32_t silent = kMeshSilent;
    Netzgn(silent);
    // A mesh that could not be built is not drawn; STATE tells the caller.
    if (failed()) return;
  }
  std::int32_t fit = 1;
  float spare = 0;
  PlotWindow w{};
  Werber(fit, w.xmin, w.xmax, w.ymin, w.ymax, spare);
  plot_frame(w, kMeshPlotTitle);
  std::int32_t c3 = plot_colour(3), none = 0;
  Ppnetz(c3, none, none);
  std::int32_t a = plot_colour(2), b = plot_colour(5), c = plot_colour(6);
  Ppkele(a, b, c);
  const std::int32_t count = aqvocm.NSECT > kMaxSections ? kMaxSections : aqvocm.NSECT;
  for (std::int32_t i = 1; i <= count; ++i) section(aqvocm.SECTC(i), plot_colour(1), plot_colour(4));
}

}  // namespace tes
