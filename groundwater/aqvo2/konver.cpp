// Konver: the live graph of the two convergence measures in window 5, one vertical pair of
// segments per iteration over a scale of grid lines at the tolerance of the largest
// change and its powers of ten.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "groundwater/aqvo2/driver.h"
#include "incl/aqvocm.h"
#include "legacy/boxes.h"
#include "legacy/graphics.h"
#include "rt/chars.h"
#include "rt/units.h"

namespace tes {

namespace {

// A value as large as the scale ends at kBase + kRange = 10.0 = kTop, the upper edge of the
// window.
constexpr float kTop = 10.0f;
constexpr float kBase = 0.5f;
constexpr float kRange = 9.5f;
constexpr std::int32_t kStyled = 1;
constexpr std::int32_t kTextTitle = 486, kTextLegend = 505, kTextTime = 307;

// Kept between calls, because an ordinary call adds the bars of one iteration only and must use
// the scale under which the earlier bars were drawn.
struct Graph {
  bool rescale = false;
  float scale = 1.0f;       // |MAXCHG| of the last full redraw
  float last_grid = 0.0f;   // the last grid value of the redraw
};
Graph g_graph;

std::int32_t colour(int entry) { return aqvocm.PLTCOL(entry); }

// The graph height of value v on the scale s, kept within the window (a value far above
// the scale must not overflow).
float height(float v, float s) {
  // With v = s the result is 10.0, with v = s / 10 it is 1.45, and it never exceeds 19.5. Konver
  // cuts its bars further, to kTop.
  return static_cast<float>(std::min(static_cast<double>(v) * kRange / s, 2.0 * kRange) + kBase);
}

void segment(float x1, float y1, float x2, float y2, std::int32_t style, std::int32_t pen) {
  Gramov(x1, y1);
  Grapss(x2, y2, style, pen);
}

void line(float x1, float y1, float x2, float y2, std::int32_t pen) {
  Gramov(x1, y1);
  Graplt(x2, y2, pen);
}

void text(float x, float y, std::string_view format, const rt::ItemList& items, std::int32_t pen) {
  rt::Chars<40> t;
  if (!rt::write_internal(t.ref(), format, items).ok()) return;
  Gratxt(0, 0, x, y, 2, t.view(), pen, 1, 1);
}

void redraw_frame(float xmin, float xmax, std::int32_t iteration) {
  const float itlim = static_cast<float>(aqvocm.ITLIM);
  Gratxi(0, 0, xmax / 5.0f, 9.5f, 2, kTextTitle, colour(1), 1, 1);
  Gratxi(0, 0, xmax / 5.0f, 9.1f, 2, kTextLegend, colour(3), 1, 1);
  segment(xmax - xmax / 4.0f, 9.5f, xmax - xmax / 20.0f, 9.5f, kStyled, colour(1));
  line(xmax - xmax / 4.0f, 9.1f, xmax - xmax / 10.0f, 9.1f, colour(3));
  // Neither substitute may be 0: s is a divisor, and a g starting at 0 would stay 0 under the
  // multiplication and never end the loop.
  const float s = aqvocm.MAXCHG == 0.0f ? 1e-9f : std::fabs(aqvocm.MAXCHG);
  g_graph.scale = s;
  const float tolb = aqvocm.TOLB == 0.0f ? 1e-14f : aqvocm.TOLB;
  const float text_height = kTop / 40.0f;
  // With a tolerance of 0.001 and s = 0.5, g takes about 0.001, 0.01 and 0.1. The last of them
  // stays in last_grid, which is set before the skip below, so undrawn lines count too.
  for (float g = tolb; g < s; g *= 10.0f) {
    g_graph.last_grid = g;
    const float y = g * kRange / s;
    // The second condition is the stricter one: y > 0.1 needs g above about s / 95. In the example
    // 0.001 gives y = 0.019 and is skipped, 0.01 gives 0.19 and is drawn.
    if (!(g > s / 10000.0f && y > 0.1f)) continue;
    line(0.0f, y + kBase, itlim, y + kBase, colour(7));
    if (y + 0.6f > kTop - text_height) continue;
    const float cm = g * 100.0f;
    // The labels stand at the right during the first third of the iterations and at the left edge
    // later, away from the bar about to be drawn.
    const float x = iteration <= aqvocm.ITLIM / 3 ? 0.75f * xmax : xmin;
    const char zero = '\0';
    // Three decimals would lose a value below 0.001, so such a value is written with an exponent.
    text(x, y + 0.6f, cm < 0.001f ? "(E11.3,' (cm)',A1)" : "(F11.3,' (cm)',A1)",
         {rt::val(cm), rt::val(std::string_view(&zero, 1))}, colour(7));
  }
  line(0.0f, kBase, itlim, kBase, colour(2));
  const float yb = height(tolb, s), ya = height(aqvocm.TOLA, s);
  line(0.0f, yb, itlim, yb, colour(6));
  line(0.0f, ya, itlim, ya, colour(6));
  if (aqvocm.KIND == kTransient) {
    const char zero = '\0';
    Gratxi(0, 0, xmax / 5.0f, 8.7f, 2, kTextTime, colour(3), 1, 1);
    std::int32_t h0 = 0, m0 = 0, s0 = 0;
    text(0.0f, 0.1f, "(I2,':',I2,':',I2,A1)", {rt::val(h0), rt::val(m0), rt::val(s0), rt::val(std::string_view(&zero, 1))},
         colour(3));
    text(0.8f * itlim, 0.1f, "(I2,':',I2,':',I2,A1)",
         {rt::val(aqvocm.TC(1)), rt::val(aqvocm.TC(2)), rt::val(aqvocm.TC(3)), rt::val(std::string_view(&zero, 1))},
         colour(3));
  }
}

}  // namespace

void Konver(std::int32_t& iteration, std::int32_t& redraw) {
  const float itlim = static_cast<float>(aqvocm.ITLIM);
  bool full = iteration == 1 || g_graph.rescale || redraw == 1;
  if (full) Winclr(5, 0);
  // Past the right end the graph starts again at the left. The caller's own counter is set back to
  // 1, and this must happen before the frame and x are computed from it.
  if (iteration > aqvocm.ITLIM) {
    Winclr(5, 0);
    iteration = 1;
    full = true;
  }
  const float xmin = -itlim / 50.0f;
  const float xmax = itlim + (itlim + itlim / 50.0f) / 50.0f;
  Grascl(xmin, xmax, 0.0f, kTop);
  if (full) redraw_frame(xmin, xmax, iteration);
  const float s = g_graph.scale;
  const float x = static_cast<float>(iteration);
  segment(x, kBase, x, std::min(height(std::fabs(aqvocm.MAXCHG), s), kRange + kBase), kStyled, colour(1));
  line(x, kBase, x, std::min(height(aqvocm.SUMCHG, s), kRange + kBase), colour(3));
  // Takes effect at the next call, once the change has fallen below a tenth of the last grid
  // value: below 0.01 if that was 0.1. A growing change causes no rescaling; its bar is just cut
  // at the top.
  g_graph.rescale = std::fabs(aqvocm.MAXCHG) < g_graph.last_grid / 10.0f;
}

}  // namespace tes
