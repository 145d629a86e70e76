// Grafbx, Grafby, Grafix, Grafiy, Grafnx, Grapix, Grapiy: the coordinate transforms
// between world units, plot units and pixels.
#include <limits>

#include "legacy/graphics.h"
#include "legacy/graphics_impl.h"

namespace tes {

namespace {

// Integer part (towards zero), as the run-time's INT gives it. A pixel far outside the
// viewport (a world value far beyond the window) saturates at the integer range instead of
// overflowing the conversion; a value that is not a number gives 0.
std::int32_t int_part(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

// World coordinate v in w_lo..w_hi onto the plot range p_lo..p_hi.
float to_plot(float v, float p_lo, float p_hi, float w_lo, float w_hi) {
  return static_cast<float>(double(p_hi) - (double(p_hi) - p_lo) / (double(w_hi) - w_lo) * (double(w_hi) - v));
}

// A viewport side of zero pixels is taken as one, so that a degenerate graphics window
// maps onto its edge instead of dividing by zero.
double side(std::int32_t pixels) { return pixels != 0 ? double(pixels) : 1.0; }

}  // namespace

float Grafbx(float x) { return to_plot(x, metcom.window[0], metcom.window[1], gracom.XMIN, gracom.XMAX); }

float Grafby(float y) { return to_plot(y, metcom.window[2], metcom.window[3], gracom.YMIN, gracom.YMAX); }

float Grafix(std::int32_t px) {
  return static_cast<float>(double(gracom.XMIN) +
                            (double(px) - gracom.VPL) / side(gracom.VPW) * (double(gracom.XMAX) - gracom.XMIN));
}

float Grafiy(std::int32_t py) {
  return static_cast<float>(double(gracom.YMIN) + (double(gracom.VPT) + gracom.VPH - py) / side(gracom.VPH) *
                                                      (double(gracom.YMAX) - gracom.YMIN));
}

std::int32_t Grafnx(float x) {
  gracom.NXPIX = int_part(double(Grafbx(x)) / 240.0 * (double(gracom.PIXW) - 2.0));
  return gracom.NXPIX;
}

std::int32_t Grapix(std::int32_t n) { return int_part(double(gracom.PIXW) / 640.0 * n + 0.5); }

std::int32_t Grapiy(std::int32_t n) { return int_part(double(gracom.PIXH) / 350.0 * n + 0.5); }

}  // namespace tes
