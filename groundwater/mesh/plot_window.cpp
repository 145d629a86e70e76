// Window fit and plot frame of the groundwater plans.
#include "groundwater/mesh/plot_window.h"

#include <algorithm>

#include "incl/aqvocm.h"
#include "groundwater/mesh/mesh_plots.h"
#include "groundwater/mesh/plan_plots.h"
#include "incl/gracom.h"
#include "incl/wincom.h"
#include "legacy/boxes.h"
#include "legacy/graphics.h"

namespace tes::mesh {

namespace {
// Turns the extent of the boreholes into a world window with the drawing area's proportions and
// draws the common frame of title, axes and corner text. The window must be set before the axes
// are drawn, because frame_axes takes its limits from gracom and not from an argument. The fitted
// width is handed back so that callers can size their markers.
constexpr std::int32_t kCornerText = 607;
}

bool large_viewport() {
  return static_cast<double>(gracom.VPW) / gracom.PIXW > 0.75 || static_cast<double>(gracom.VPH) / gracom.PIXH > 0.75;
}

// c runs from 0 to 6; entry 5 of the table is passed over, so C5 reads entry 6 and C6 entry 7.
std::int32_t plot_colour(int c) {
  static constexpr int kEntry[7] = {0, 1, 2, 3, 4, 6, 7};
  return aqvocm.PLTCOL(kEntry[c]);
}

void Range::add(double x, double y) {
  xmin = std::min(xmin, x);
  xmax = std::max(xmax, x);
  ymin = std::min(ymin, y);
  ymax = std::max(ymax, y);
}

void Range::widen_flat() {
  if (xmax == xmin) xmin -= 1, xmax += 1;
  if (ymax == ymin) ymin -= 1, ymax += 1;
}

Range borehole_range() {
  Range r;
  for (int b = 1; b <= aqvocm.NB; ++b) r.add(aqvocm.BX(b), aqvocm.BY(b));
  return r;
}

PlotWindow fit_range(const Range& r, float k) {
  bool print = gracom.GRMODE == kDevicePrint;
  double area = print ? static_cast<double>(gracom.PRTH) / gracom.PRTW : static_cast<double>(gracom.SCRH) / gracom.SCRW;
  // c is the height-to-width ratio of the viewport on the device. With c = 0.5, w = 100 and h = 40
  // the width governs and hf grows to 50; with h = 80 the height governs and wf grows to 160.
  double c = area * (static_cast<double>(gracom.VPH) / gracom.PIXH) * (static_cast<double>(gracom.PIXW) / gracom.VPW);
  double w = r.xmax - r.xmin, h = (r.ymax - r.ymin) * k;
  double wf = w, hf = h;
  if (c * w > h)
    hf = c * w;
  else
    wf = h / c;
  // The margins are tenths of the fitted sizes, so wf = 100 and hf = 50 give a window of 120 by
  // 60, which keeps the ratio c.
  double nxmin = r.xmax - wf - wf / 10, nxmax = r.xmax + wf / 10;
  double nymin = r.ymin - hf / 10, nymax = nymin + hf + 2 * hf / 10;
  return {static_cast<float>(nxmin), static_cast<float>(nxmax), static_cast<float>(nymin), static_cast<float>(nymax),
          static_cast<float>(wf)};
}

PlotWindow fit_boreholes(float k) {
  Range r = borehole_range();
  r.widen_flat();
  return fit_range(r, k);
}

void plot_title(std::int32_t title, std::int32_t colour) { Gratxi(Grapix(10), Grapiy(15), 0, 0, 1, title, colour, 1, 1); }

void frame_axes(std::int32_t title, float xdiv, float ydiv, std::int32_t axis, std::int32_t text) {
  float x0 = gracom.XMIN, x1 = gracom.XMAX, y0 = gracom.YMIN, y1 = gracom.YMAX;
  float dx = (x1 - x0) / xdiv, dy = (y1 - y0) / ydiv;
  float ax = x0, ay = y0;
  graaxe(2, ax, x1, ay, y1, dx, dy, axis);
  // Set again so that the second axis starts at the lower left, whatever the first call left in ax
  // and ay.
  ax = x0, ay = y0;
  graaxe(3, ax, x1, ay, y1 - (y1 - y0) / 8, dx, dy, axis);
  plot_title(title, text);
  Gratxi(0, 0, x0 + dx, y0 + dy, 2, kCornerText, text, 1, 1);
}

void plot_frame(PlotWindow w, std::int32_t title) {
  double fx = 3, fy = 6;
  if (large_viewport()) fx *= 2, fy *= 2;
  // A window of 120 by 60 gains 40 on the left and 10 below for the axes, and half of that in a
  // large viewport.
  double xmin = w.xmin - (static_cast<double>(w.xmax) - w.xmin) / fx;
  double ymin = w.ymin - (static_cast<double>(w.ymax) - w.ymin) / fy;
  Grascl(static_cast<float>(xmin), w.xmax, static_cast<float>(ymin), w.ymax);
  frame_axes(title, 40, 60, plot_colour(2), plot_colour(1));
}

PlotWindow borehole_plan(std::int32_t title) {
  Winclr(kGraphicsWindow, 0);
  PlotWindow w = fit_boreholes(1.1f);
  plot_frame(w, title);
  std::int32_t names = 1, marker = plot_colour(3), text = plot_colour(2);
  float h = w.width / 250;
  Pprofi(names, h, marker, text);
  return w;
}

void simple_plan() {
  Winclr(kGraphicsWindow, 0);
  std::int32_t c1 = plot_colour(1), c3 = plot_colour(3), c2 = plot_colour(2);
  Pprofm(c1, c3, c2);
}

}  // namespace tes::mesh
