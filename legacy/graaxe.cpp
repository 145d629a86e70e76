// graaxe: axes with ticks and tick labels for an x and a y value range.
#include <cmath>
#include <cstring>

#include "legacy/graphics.h"
#include "legacy/graphics_impl.h"

namespace tes {

namespace {

// Integer part (towards zero).
double int_part(double v) { return std::trunc(v); }

// The decade of a range: the integer part of its logarithm (1 for a range that is not
// positive), one less when the range holds fewer than 3 of it.
int decade(double range) {
  int e = range > 0.0 ? static_cast<int>(int_part(std::log10(range))) : 1;
  if (range / std::pow(10.0, e) < 3.0) --e;
  return e;
}

struct Ticks {
  float first, step, last;
};

// The tick step and the last tick (the first is the caller's) of lo..hi in a world window `world` wide. The step
// starts at the decade and is doubled or halved into 4 to 10 ticks over the range and
// fewer than 10 over the world window. A range that is not positive keeps the decade
// (no axis is drawn for it, and halving would never reach 4 ticks).
Ticks ticks(float lo, float hi, double world, int e) {
  const double range = double(hi) - lo;
  float step = static_cast<float>(std::pow(10.0, e));
  if (range > 0.0) {
    while (range / step >= 10.0) step = static_cast<float>(2.0 * step);
    while (range / step < 4.0) step = static_cast<float>(step / 2.0);
    while (world / step >= 10.0) step = static_cast<float>(2.0 * step);
  }
  float last = static_cast<float>(double(step) * int_part(double(hi) / step));
  if (std::fabs(double(last) - hi) > 0.75 * step) last = static_cast<float>(double(last) + step);
  return {0.0f, step, last};
}

// The first tick at the decade's multiple at or below lo (towards zero).
float first_tick(float lo, int e) {
  const double p = std::pow(10.0, e);
  return static_cast<float>(p * int_part(double(lo) / p));
}

// A tick value written "(F12.1,A1)" with a zero byte after it, leading blanks removed.
// Returns the label's characters before the zero byte through n.
rt::Chars<13> label(float v, std::int32_t& n) {
  rt::Chars<13> field;
  char zero = '\0';
  const rt::Item items[] = {rt::item(v), rt::item(rt::CharsRef(&zero, 1))};
  const rt::Status s = rt::write_internal(field.ref(), "(F12.1,A1)", items);
  if (!s.ok()) rt::fatal("run-time error: axis label: " + s.message);
  std::size_t b = 0;
  while (b < 12 && field.d[b] == ' ') ++b;
  rt::Chars<13> out(std::string_view(field.d + b, 13 - b));
  n = static_cast<std::int32_t>(12 - b);
  return out;
}

// Count of ticks first, first + step, ... up to last.
long tick_count(const Ticks& t) {
  return static_cast<long>(int_part((double(t.last) - t.first + t.step) / t.step));
}

}  // namespace

void graaxe(std::int32_t kind, float& xmin, float xmax, float& ymin, float ymax, float dx, float dy,
            std::int32_t pen) {
  Grapen(1);
  if (xmax == xmin) xmax = static_cast<float>(double(xmin) + 1.0);
  if (ymax == ymin) ymax = static_cast<float>(double(ymin) + 1.0);

  const int ex = decade(double(xmax) - xmin), ey = decade(double(ymax) - ymin);
  Ticks tx = ticks(xmin, xmax, double(gracom.XMAX) - gracom.XMIN, ex);
  tx.first = first_tick(xmin, ex);
  if (tx.first < 0.0f) tx.first = 0.0f;  // the first x tick is never placed below 0
  Ticks ty = ticks(ymin, ymax, double(gracom.YMAX) - gracom.YMIN, ey);
  ty.first = first_tick(ymin, ey);
  if (std::fabs(ty.last) > std::fabs(ty.first) && ty.first < 0.0f) ty.first = 0.0f;

  while (double(ymin) - ty.step / 2.0 > ty.first) ty.first = static_cast<float>(double(ty.first) + ty.step);
  while (double(xmin) - tx.step / 2.0 > tx.first) tx.first = static_cast<float>(double(tx.first) + tx.step);

  const float ay = kind == 2 ? static_cast<float>(double(ymin) + 2.0 * dy) : static_cast<float>(double(ty.first) - dy);
  const float ax = kind == 3 ? static_cast<float>(double(xmin) + 2.0 * dx) : static_cast<float>(double(tx.first) - dx);
  const float below = static_cast<float>(double(ay) - dy), left = static_cast<float>(double(ax) - dx);

  if (xmax > xmin && kind <= 2) {
    Gramov(tx.first, below);
    float x = tx.first;
    for (long i = tick_count(tx); i > 0; --i, x = static_cast<float>(double(x) + tx.step)) {
      if (kind == 2 && double(x) < double(gracom.XMIN) + 2.0 * tx.step / 3.0) {
        Gramov(static_cast<float>(double(x) + tx.step), below);
        continue;
      }
      if (double(x) + dx > gracom.XMAX) continue;
      Graplt(x, ay, pen);
      Graplt(x, below, pen);
      std::int32_t n = 0;
      const rt::Chars<13> text = label(x, n);
      const float ly = kind == 2 ? static_cast<float>(double(ay) + dy) : static_cast<float>(double(gracom.YMIN) + dy);
      Gratxt(0, 0, static_cast<float>(double(x) + dx), ly, 2, text.view(), pen, 1, 2);
      Gramov(x, ay);
    }
  }

  if (ymax > ymin && kind != 2) {
    Gramov(left, ty.first);
    float y = ty.first;
    for (long i = tick_count(ty); i > 0; --i, y = static_cast<float>(double(y) + ty.step)) {
      if (kind == 3 && double(y) < double(gracom.YMIN) + ty.step / 3.0) {
        Gramov(left, static_cast<float>(double(y) + ty.step));
        continue;
      }
      if (y > gracom.YMAX || double(y) + dy > gracom.YMAX) continue;
      Graplt(ax, y, pen);
      Graplt(left, y, pen);
      std::int32_t n = 0;
      const rt::Chars<13> text = label(std::fabs(y), n);  // labels show the magnitude
      const double shift = gracom.GWCOL < 25 ? double(n) * dx : 2.0 * n * dx;
      const float lx = kind == 3 ? static_cast<float>(double(gracom.XMIN) + 3.0 * dx)
                                 : static_cast<float>(double(left) - shift);
      Gratxt(0, 0, lx, static_cast<float>(double(y) - dy), 2, text.view(), pen, 1, 1);
      Gramov(ax, y);
    }
  }

  if (kind == 1) {
    xmin = ax;
    ymin = ay;
  }
}

}  // namespace tes
