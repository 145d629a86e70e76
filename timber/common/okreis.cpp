// Okreis and Ocircl: an ellipse arc on the screen plotter.
#include <cmath>
#include <cstdlib>

#include "framework/project/metafile.h"
#include "framework/project/plotter.h"
#include "incl/ogracom.h"
#include "incl/olicom.h"
#include "timber/common/dimension.h"

namespace tes {

namespace {

constexpr double kDegree = 0.017453292;  // radians of one degree

}  // namespace

void Ocircl(std::int32_t, float step, float xc, float yc, float a, float b, float start, float sweep, float rot,
            std::int32_t& count) {
  if (!(step > 0.0f)) return;
  std::int32_t n = nint(double(sweep) / step / kDegree);
  if (n == 0) n = 1;
  if (n < 0) return;
  const double d = double(sweep) / n;
  const double cr = std::cos(double(rot)), sr = std::sin(double(rot));
  for (std::int32_t i = 1; i <= n; ++i) {
    const double t = start + i * d;
    const double u = a * std::cos(t), v = b * std::sin(t);
    Oplot(static_cast<float>(xc + cr * u - sr * v), static_cast<float>(yc + sr * u + cr * v));
    count += ogracom.clip + 1;
  }
}

void Okreis(float step, float xc, float yc, float a, float b, float start, float sweep, float rot,
            std::int32_t& drawn) {
  drawn = 0;
  const float x1 = olicom.window[0], x2 = olicom.window[1], y1 = olicom.window[2], y2 = olicom.window[3];
  bool meets = x1 < xc && xc < x2 && y1 < yc && yc < y2;
  // The edges right, top, left and bottom, each from the corner the one before ended at.
  float px = x2, py = y1;
  for (std::int32_t k = 1; k <= 4 && !meets; ++k) {
    const std::int32_t t = k / 3, u = std::abs(1 - k / 2);
    const float nx = static_cast<float>(u * double(x2) + (1 - u) * double(x1));
    const float ny = static_cast<float>(t * double(y1) + (1 - t) * double(y2));
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    std::int32_t flag = 1;
    Ozschn2(X1, Y1, X2, Y2, px, py, nx, ny, xc, yc, a, b, rot, flag);
    meets = flag == 0;
    px = nx;
    py = ny;
  }
  if (!meets) return;
  std::int32_t count = 0;
  Ocircl(0, step, xc, yc, a, b, start, sweep, rot, count);
  drawn = 1;
}

}  // namespace tes
