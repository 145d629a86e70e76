// Bkn3zd: the dimensioned sketch of one bar position: its polyline scaled into a box, the
// length of every straight part written along it, the horizontal and vertical dimension of
// each part, a small axis corner and the legend line; in the listing with a header of
// position number, diameter and length.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "foundation/common/numbers.h"
#include "foundation/detail/boka3.h"
#include "foundation/detail/drawing.h"
#include "framework/project/metafile.h"
#include "framework/screen/masks.h"
#include "incl/bokbew.h"
#include "rt/units.h"
#include "timber/common/dimension.h"
#include "timber/common/world.h"

namespace tes {

namespace {

constexpr float kAlongY = 1.5707964f;
// Below these a sketch has no extent in that direction, and a part no length to label.
constexpr double kNoExtent = 0.0001;
constexpr double kNoSegment = 1e-6;
// The shapes whose listing header has a second line, and those without dimension lines.
bool second_header_line(int shape) {
  return shape == 5 || shape == 7 || shape == 9 || shape == 10 || shape == 11 || shape == 13;
}
bool dimensioned(int shape) { return shape != 5 && shape != 6 && shape != 8; }

// One text of n characters at (x, y).
void text_at(double x, double y, std::string_view text, std::int32_t n) {
  Mmove(num::store(x), num::store(y));
  Mcplot(text, n, 0.0f, "", 0);
}

// The listing header: the boxed position number, then diameter and length through line 11
// of the current mask, and line 17 for the shapes that take it.
void header(float x0, float y0, float h, std::int32_t r, int shape) {
  const double X0 = x0, top = double(y0) + h;
  Mpen(4);
  Mcsize(2.0f, 2.0f, 0.0f);
  Mmove(num::store(X0 + 5), num::store(top - 7.5));
  const std::int32_t nc = r < 10 ? 1 : 2;
  if (nc == 1) {
    const char digit[1] = {static_cast<char>('0' + std::max(0, r))};
    Mcplot(std::string_view(digit, 1), 1, 0.0f, "", 0);
  } else {
    Mcplot("", 2, float(r), "(i2)", 4);
  }
  Mpen(1);
  Mbox(num::store(X0 + 3), num::store(top - 9), num::store(nc * double(5.08f) + double(1.5f)), 7.0f, 0.0f);
  rt::Chars<80> line;
  std::int32_t mm = num::nint(double(bokbew.PSR(r, 4)) * 1000.0);
  float length = bokbew.PSR(r, 3);
  const rt::Item items[] = {rt::item(mm), rt::item(length)};
  (void)rt::write_internal(line.ref(), msktxt(11).view(), items);
  Mcsize(1.3f, 1.3f, 0.0f);
  const double tx = X0 + nc * 5 + 10;
  text_at(tx, top - 6, line.view(), 27);
  if (second_header_line(shape)) text_at(tx, top - 11, msktxt(17).view(), 28);
}

// The X of two strokes and line 2 of the current mask under the sketch.
void legend(double x0, double y0) {
  Mpen(2);
  Msetco(16);
  draw_line(x0 + 5, y0, x0 + 11, y0 + 6);
  draw_line(x0 + 5, y0 + 6, x0 + 11, y0);
  Mcsize(1.5f, 1.5f, 0.0f);
  Msetco(15);
  text_at(x0 + 15, y0, msktxt(2).view(), 27);
}

// The length of part (X1, Y1)-(X2, Y2) written along it; L' is 0.006 m above the length, so
// that parts of whole centimetres read one more.
void label(double X1, double Y1, double X2, double Y2, double s, double f) {
  const double dX = X2 - X1, dY = Y2 - Y1;
  const double drawn = std::sqrt(dX * dX + dY * dY);
  const double L = drawn / s;
  double a = std::acos(std::min(1.0, std::fabs(dX) / (L * s)));
  if ((dX > 0 && dY < 0) || (dX < 0 && dY > 0)) a = -a;
  const float angle = num::store(a);
  Mcsize(1.1f, 1.1f, angle);
  const double cw = double(1.1f) * double(2.54f);
  const double sa = std::sin(double(angle)), ca = std::cos(double(angle));
  Mmove(num::store((X1 + X2) / 2 - 2 * sa), num::store((Y1 + Y2) / 2 + 2 * ca));
  const float Lp = num::store(L + double(0.006f));
  // Parts above 0.995 m read in metres: their centimetres would not fit two places.
  if (Lp > 0.995f) {
    const double k = Lp > 100.0f ? -3.0 : Lp > 10.0f ? -3.5 : -4.0;
    Mimove(num::store(k * f * cw * sa), num::store(k * f * cw * ca));
    Mcplot("", 6, Lp, "(F6.2)", 6);
  } else {
    const double k = Lp > 0.1f ? 1.0 : 1.5 * f;
    Mimove(num::store(-k * cw * sa), num::store(-k * cw * ca));
    Mcplot("", 2, num::store(double(Lp) * 100.0), "(i2)", 4);
  }
}

// The two one-element chains of a part: its width above it, its height beside it.
void dimensions(double X1, double Y1, double X2, double Y2, double s, double centre) {
  const float wide[1] = {num::store(std::fabs(X2 - X1))}, high[1] = {num::store(std::fabs(Y2 - Y1))};
  const float f = num::store(1.0 / s);
  Mmasli(wide, 1, num::store(std::min(X1, X2)), num::store(std::max(Y1, Y2) + 2), 0.0f, f, 1, 1, 0.0f);
  const double mean = (std::fabs(X1) + std::fabs(X2)) / 2;
  const double at = mean <= centre ? std::min(X1, X2) - 3 : std::max(X1, X2) + 6;
  Mmasli(high, 1, num::store(at), num::store(std::min(Y1, Y2)), kAlongY, f, 1, 1, 0.0f);
}

}  // namespace

void Bkn3zd(float x0, float y0, float w, float h, std::int32_t r, std::int32_t mode) {
  const double f = mode == 0 ? 1.0 : double(0.7f);
  if (mode == 0) Msetco(16);
  else Msetfa(0);
  Mltype(1);
  const int shape = r >= 1 && r <= kPositions ? bokbew.PSC(r, 1) : 0;
  double Y0 = double(y0) + 10, H = double(h) - 26;
  if (mode == 1 && second_header_line(shape)) Y0 = double(y0) + 13, H = double(h) - 29;
  if (mode == 1) header(x0, y0, h, r, shape);
  legend(x0, y0);

  DrawLine x, y;
  std::int32_t n = 0;
  Bknzfm(r, 0, 0, x, y, n);
  if (n < 2) return;
  const float* xs = x.data();
  const float* ys = y.data();
  const auto [xlo, xhi] = std::minmax_element(xs, xs + n);
  const auto [ylo, yhi] = std::minmax_element(ys, ys + n);
  const double dx = double(*xhi) - *xlo, dy = double(*yhi) - *ylo;
  const double W = w;
  double s = 1.0;  // all points in one: drawn at the centre, unscaled
  if (dy > kNoExtent && dx > kNoExtent) s = std::min(W / dx, H / dy);
  else if (dx > kNoExtent) s = W / dx;
  else if (dy > kNoExtent) s = H / dy;
  const double cx = (double(*xlo) + *xhi) / 2, cy = (double(*ylo) + *yhi) / 2;
  const double centre = double(x0) + W / 2, middle = Y0 + H / 2;
  DrawLine X, Y;
  for (std::int32_t i = 1; i <= n; ++i) {
    X(i) = num::store(centre + s * (double(x(i)) - cx));
    Y(i) = num::store(middle + s * (double(y(i)) - cy));
  }
  Mpen(4);
  Msetco(15);
  Mline(std::span<const float>(X.data(), static_cast<std::size_t>(n)),
        std::span<const float>(Y.data(), static_cast<std::size_t>(n)), n);
  Mpen(1);

  std::int32_t first = 1, last = n - 1;
  if (shape == 5) {
    Mcsize(1.3f, 1.3f, 0.0f);
    std::string ring = "d=xx.xx m";
    rt::Chars<5> d;
    float leg = bokbew.PSR(r, 5);
    const rt::Item items[] = {rt::item(leg)};
    (void)rt::write_internal(d.ref(), "(F5.2)", items);
    ring.replace(2, 5, d.view());
    text_at(centre - 4, middle, ring, 9);
    first = last = n - 4;
  }
  for (std::int32_t i = std::max(first, 1); i <= last; ++i) {
    const double X1 = X(i), Y1 = Y(i), X2 = X(i + 1), Y2 = Y(i + 1);
    if (std::hypot(X2 - X1, Y2 - Y1) < kNoSegment) continue;
    label(X1, Y1, X2, Y2, s, f);
    if (dimensioned(shape) && std::max(std::fabs(X2 - X1), std::fabs(Y2 - Y1)) > 0.9)
      dimensions(X1, Y1, X2, Y2, s, centre);
  }

  Mpen(1);
  Msetco(16);
  const double px = centre - s * dx / 2 - 3, py = middle - s * dy / 2 - 3;
  draw_line(px, py, px + 6, py);
  draw_line(px, py, px, py + 6);
}

}  // namespace tes
