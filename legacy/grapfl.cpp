// Grapfl: a polygon over the point lists, filled with scan lines.
#include <algorithm>
#include <cmath>
#include <vector>

#include "legacy/graphics.h"
#include "legacy/graphics_impl.h"

namespace tes {

namespace {

constexpr double kScanStep = 0.5142857;  // scan-line distance per fill step, plot units
constexpr double kOnLine = 0.0001;

struct Crossing {
  float x;
  int direction;  // +1 the edge goes up, -1 down
};

// The crossings of the closed polygon (x, y) with the scan line at height s, in edge
// order: a horizontal edge on the line gives its start, an edge whose ends lie on both
// sides of the line gives the crossing point. A crossing in the direction of the one
// before it is the same crossing seen from the next edge of a corner and is dropped;
// so is a last one that repeats the first.
std::vector<Crossing> crossings(const std::vector<float>& x, const std::vector<float>& y, float s) {
  const std::size_t n = x.size() - 1;
  std::vector<Crossing> out;
  out.reserve(n + 1);
  auto add = [&out](float cx, int dir) {
    if (!out.empty() && out.back().direction == dir) return;
    out.push_back({cx, dir});
  };
  for (std::size_t i = 0; i < n; ++i) {
    const float y1 = y[i], y2 = y[i + 1];
    if (y1 == y2) {
      if (std::fabs(double(y1) - s) < kOnLine) add(x[i], 1);
      continue;
    }
    if ((y1 <= s && s <= y2) || (y2 <= s && s <= y1)) {
      const float cx =
          static_cast<float>(double(x[i]) + (double(s) - y1) * (double(x[i + 1]) - x[i]) / (double(y2) - y1));
      add(cx, y2 > y1 ? 1 : -1);
    }
  }
  if (out.size() > 1 && out.back().direction == out.front().direction &&
      std::fabs(double(out.back().x) - out.front().x) < kOnLine)
    out.pop_back();
  // Repeated exchange passes, as the fill has always sorted them.
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (std::size_t i = 0; i + 1 < out.size(); ++i) {
      if (out[i].x > out[i + 1].x) {
        std::swap(out[i], out[i + 1]);
        swapped = true;
      }
    }
  }
  return out;
}

// Fills the polygon with scan lines k * 0.514 apart: solid lines (kind 11 and above),
// dashes (kinds 2 to 9) or nothing visible (kind 10).
void fill(std::int32_t n, std::int32_t colour, std::int32_t kind, std::int32_t k) {
  using namespace graphics_detail;
  const float pxmin = metcom.window[0], pxmax = metcom.window[1];
  const bool dashed = k >= 2 && kind < 10;
  const float h = dashed ? static_cast<float>((double(pxmax) - pxmin) / 320.0) : 0.0f;
  const float period = static_cast<float>(2.0 * k * double(h));

  std::vector<float> x(static_cast<std::size_t>(n) + 1), y(static_cast<std::size_t>(n) + 1);
  for (std::int32_t i = 1; i <= n; ++i) {
    x[static_cast<std::size_t>(i - 1)] = Grafbx(gracom.X(i));
    y[static_cast<std::size_t>(i - 1)] = Grafby(gracom.Y(i));
  }
  x[static_cast<std::size_t>(n)] = x[0];
  y[static_cast<std::size_t>(n)] = y[0];
  const auto [lo, hi] = std::minmax_element(y.begin(), y.end() - 1);
  const double ymin = *lo, ymax = *hi;
  const float s = static_cast<float>(k * kScanStep);
  const long lines = static_cast<long>((ymax - ymin) / double(s));

  for (long j = 1; j <= lines; ++j) {
    const float ys = static_cast<float>(ymin + double(j) * double(s));
    const std::vector<Crossing> c = crossings(x, y, ys);
    for (std::size_t i = 0; i + 1 < c.size(); i += 2) {
      float a = c[i].x, b = c[i + 1].x;
      pen_colour(colour);
      if (kind >= 11) {
        if (b < pxmin || a > pxmax) continue;
        a = std::clamp(a, pxmin, pxmax);
        b = std::clamp(b, pxmin, pxmax);
        line(a, ys, b, ys);
      } else if (dashed) {
        for (float xd = pxmin; xd < pxmax; xd = static_cast<float>(double(xd) + period)) {
          const float xe = static_cast<float>(double(xd) + h);
          if (a <= xd && xe <= b) line(xd, ys, xe, ys);
        }
      }
    }
  }
}

}  // namespace

void Grapfl(std::int32_t n, std::int32_t pen, std::int32_t colour, std::int32_t kind) {
  using namespace graphics_detail;
  if (plot_records()) {
    plot_record("('$POLYF',4I6)", {rt::item(n), rt::item(pen), rt::item(colour), rt::item(kind)});
    for (std::int32_t i = 1; i <= n; ++i) plot_record("(2E15.8)", {rt::item(gracom.X(i)), rt::item(gracom.Y(i))});
    return;
  }
  // A polygon without points draws nothing.
  if (n < 1) return;
  const std::int32_t k = kind >= 11 ? kind - 10 : kind;
  if (k >= 2 || kind >= 10) {
    const std::int32_t c = colour == 0 ? gracom.DEFPEN : colour;
    if (gracom.GRMODE == 2 && c == gracom.DEFPEN) return;
    Msetco(c);
    fill(n, c, kind, k);
  }
  Mltype(1);
  if (pen >= 0) {
    Gramov(gracom.X(1), gracom.Y(1));
    for (std::int32_t i = 2; i <= n; ++i) Graplt(gracom.X(i), gracom.Y(i), pen);
    Graplt(gracom.X(1), gracom.Y(1), pen);
  }
}

}  // namespace tes
