// Oblique view of the boreholes at 30 degrees: every borehole a column of bands down to
// its layer boundaries, hatched alternately, with its two borehole values marked.
#include <cmath>

#include "groundwater/mesh/plan_plots.h"
#include "groundwater/mesh/plot_window.h"
#include "incl/aqvocm.h"
#include "incl/gracom.h"
#include "incl/wincom.h"
#include "legacy/boxes.h"
#include "legacy/graphics.h"

namespace tes {

using namespace mesh;

namespace {

// Projects each borehole to a point and hangs its layer bands below that point at a common depth
// scale. A first pass over the boreholes gathers the projected range and the largest depth; the
// window and the scale come from these, so that pass must be complete before the second one draws.
// Polygon corners are handed to Grapfl through gracom.
constexpr std::int32_t kObliqueTitle = 69;
constexpr float kAngle = 0.5235984f;
constexpr std::int32_t kOutlineOnly = 0;
constexpr std::int32_t kHatched = 2;

struct Projected {
  double u, v;
};

// x = 0, y = 100 gives u = 86.6, v = 50, and x = 100, y = 0 gives u = 86.6, v = -50.
Projected project(int b) {
  const double ca = std::cos(static_cast<double>(kAngle)), sa = std::sin(static_cast<double>(kAngle));
  const double x = aqvocm.BX(b), y = aqvocm.BY(b);
  return {ca * y + ca * x, sa * y - sa * x};
}

void hline(float u1, float u2, float v, std::int32_t pen) {
  Gramov(u1, v);
  Graplt(u2, v, pen);
}

}  // namespace

void Ppsche() {
  if (aqvocm.PLOTMODE >= 1 && aqvocm.PLOTMODE != aqvocm.NL) return;
  Winclr(kGraphicsWindow, 0);
  Range r;
  double zmax = -1.0e11;
  const int nl = aqvocm.NL < 0 ? 0 : (aqvocm.NL > kMaxLayers ? kMaxLayers : aqvocm.NL);
  for (int b = 1; b <= aqvocm.NB; ++b) {
    Projected p = project(b);
    r.add(p.u, p.v);
    zmax = std::fmax(zmax, aqvocm.HT(b, nl));
  }
  r.widen_flat();
  // Makes room for the columns below the lowest point: half the projected width, the same length q
  // to which the largest depth is scaled.
  r.ymin -= (r.xmax - r.xmin) / 2;
  const double q = (r.xmax - r.xmin) / 2;
  PlotWindow w = fit_range(r, 1.1f);
  Grascl(w.xmin, w.xmax, w.ymin, w.ymax);
  const std::int32_t c1 = plot_colour(1), c3 = plot_colour(3), c5 = plot_colour(5), c6 = plot_colour(6);
  plot_title(kObliqueTitle, c1);
  // With q = 200 and zmax = 50, s is 4 and a depth of 10 hangs 40 below the point. A zmax of zero
  // or less gives s = 0 and avoids the division.
  const double s = zmax > 0 ? q / zmax : 0;
  for (int b = 1; b <= aqvocm.NB; ++b) {
    Projected pr = project(b);
    const float u = static_cast<float>(pr.u);
    // The column edges are taken two pixels either side of the point's pixel, so the column's
    // width on the screen does not depend on the world scale.
    const std::int32_t p = Grafnx(u);
    float u1 = Grafix(p - 2), u2 = Grafix(p + 2);
    double top = pr.v;
    for (int l = 0; l <= nl; ++l) {
      const double bottom = pr.v - s * aqvocm.HT(b, l);
      const float corners[4][2] = {{u1, static_cast<float>(top)},
                                   {u2, static_cast<float>(top)},
                                   {u2, static_cast<float>(bottom)},
                                   {u1, static_cast<float>(bottom)}};
      for (int i = 0; i < 4; ++i) {
        gracom.X(i + 1) = corners[i][0];
        gracom.Y(i + 1) = corners[i][1];
      }
      Grapfl(4, c3, c3, l % 2 == 0 ? kOutlineOnly : kHatched);
      top = bottom;
    }
    // The switch of the borehole chapter governs value b; value a is always marked.
    if (aqvocm.IANF == kYes) {
      u1 = Grafix(p - 4), u2 = Grafix(p + 4);
      hline(u1, u2, static_cast<float>(pr.v - s * aqvocm.BVB(b)), c5);
    }
    hline(u1, u2, static_cast<float>(pr.v - s * aqvocm.BVA(b)), c6);
  }
}

}  // namespace tes
