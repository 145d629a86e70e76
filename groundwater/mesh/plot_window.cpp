// Window fit and plot frame of the groundwater plans.
#include "groundwater/mesh/plot_window.h"

#include <algorithm>

#include "incl/aqvocm.h"
#include "incl/gracom.h"
#include "legacy/graphics.h"

namespace tes::mesh {

namespace {

constexpr std::int32_t kCornerText = 607;

// Whether the graphics viewport covers more than three quarters of the drawing area.
bool large_viewport() {
  return static_cast<double>(gracom.VPW) / gracom.PIXW > 0.75 || static_cast<double>(gracom.VPH) / gracom.PIXH > 0.75;
}

}  // namespace

std::int32_t plot_colour(int c) {
  static constexpr int kEntry[7] = {0, 1, 2, 3, 4, 6, 7};
  return aqvocm.PLTCOL(kEntry[c]);
}

PlotWindow fit_boreholes(float k) {
  double xmin = 1.0e11, xmax = -1.0e11, ymin = 1.0e11, ymax = -1.0e11;
  for (int b = 1; b <= aqvocm.NB; ++b) {
    xmin = std::min<double>(xmin, aqvocm.BX(b));
    xmax = std::max<double>(xmax, aqvocm.BX(b));
    ymin = std::min<double>(ymin, aqvocm.BY(b));
    ymax = std::max<double>(ymax, aqvocm.BY(b));
  }
  if (xmax == xmin) xmin -= 1, xmax += 1;
  if (ymax == ymin) ymin -= 1, ymax += 1;
  bool print = gracom.GRMODE == kDevicePrint;
  double area = print ? static_cast<double>(gracom.PRTH) / gracom.PRTW : static_cast<double>(gracom.SCRH) / gracom.SCRW;
  double c = area * (static_cast<double>(gracom.VPH) / gracom.PIXH) * (static_cast<double>(gracom.PIXW) / gracom.VPW);
  double w = xmax - xmin, h = (ymax - ymin) * k;
  double wf = w, hf = h;
  if (c * w > h)
    hf = c * w;
  else
    wf = h / c;
  double nxmin = xmax - wf - wf / 10, nxmax = xmax + wf / 10;
  double nymin = ymin - hf / 10, nymax = nymin + hf + 2 * hf / 10;
  return {static_cast<float>(nxmin), static_cast<float>(nxmax), static_cast<float>(nymin), static_cast<float>(nymax),
          static_cast<float>(wf)};
}

void plot_frame(PlotWindow w, std::int32_t title) {
  double fx = 3, fy = 6;
  if (large_viewport()) fx *= 2, fy *= 2;
  double xmin = w.xmin - (static_cast<double>(w.xmax) - w.xmin) / fx;
  double ymin = w.ymin - (static_cast<double>(w.ymax) - w.ymin) / fy;
  Grascl(static_cast<float>(xmin), w.xmax, static_cast<float>(ymin), w.ymax);
  float x0 = gracom.XMIN, x1 = gracom.XMAX, y0 = gracom.YMIN, y1 = gracom.YMAX;
  float dx = (x1 - x0) / 40, dy = (y1 - y0) / 60;
  std::int32_t c1 = plot_colour(1), c2 = plot_colour(2);
  float ax = x0, ay = y0;
  graaxe(2, ax, x1, ay, y1, dx, dy, c2);
  ax = x0, ay = y0;
  graaxe(3, ax, x1, ay, y1 - (y1 - y0) / 8, dx, dy, c2);
  Gratxi(Grapix(10), Grapiy(15), 0, 0, 1, title, c1, 1, 1);
  Gratxi(0, 0, x0 + dx, y0 + dy, 2, kCornerText, c1, 1, 1);
}

}  // namespace tes::mesh
