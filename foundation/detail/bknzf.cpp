// bknzf: the layout of the foundation drawing (views, cells, room for the chains, the common
// scale) and the order of its steps; the block BOKDRAW and the small drawing steps.
#include <algorithm>
#include <bit>
#include <cmath>
#include <span>

#include "foundation/common/numbers.h"
#include "foundation/detail/drawing.h"
#include "framework/project/datu.h"
#include "framework/project/metafile.h"
#include "incl/bokgeo.h"
#include "incl/fundih.h"

namespace tes {

Bokdraw bokdraw;

namespace {

// Chain bands (7.5 units each) per drawing type and view kind: low y, low x, high y, high x.
constexpr int kMargins[3][3][4] = {
    {{2, 3, 3, 1}, {2, 2, 0, 2}, {2, 2, 2, 2}},
    {{3, 3, 3, 3}, {2, 4, 2, 2}, {2, 3, 4, 2}},
    {{2, 3, 3, 2}, {2, 3, 2, 2}, {2, 3, 3, 2}},
};
constexpr float kBand = 7.5f;

// The words of GEO the outlines and the chains read, as ranges.
constexpr long kDrawnGeo[][2] = {{1, 7}, {10, 13}, {16, 16}, {19, 35}, {37, 39}, {45, 47}};

// Whether every length the drawing reads passes draw_length_ok: the footing's geometry, and
// the bars' values when bars are drawn.
bool lengths_drawable(std::int32_t options) {
  for (const auto& r : kDrawnGeo)
    for (long k = r[0]; k <= r[1]; ++k)
      if (!draw_length_ok(bokgeo.GEO(k))) return false;
  return (options & 96) == 0 || bars_drawable();
}

void set_window(float x0, float x1, float y0, float y1) {
  Bokdraw& d = bokdraw;
  d.wx0 = x0, d.wx1 = x1, d.wy0 = y0, d.wy1 = y1;
}

}  // namespace

bool draw_length_ok(float v) {
  // For a value of either sign the magnitude's bits order as the magnitudes do, and the
  // bits of an infinity or a NaN lie above those of every finite single.
  return (std::bit_cast<std::uint32_t>(v) & 0x7fffffffu) <= std::bit_cast<std::uint32_t>(kDrawLengthMax);
}

int footing_group() {
  switch (fundih.JOBI(1)) {
    case 1: case 5: return 1;
    case 2: return 2;
    case 3: case 4: return 3;
    default: return 0;
  }
}

void draw_start(std::int32_t mode, std::int32_t file, std::int32_t screen) {
  if (mode != 0) Msetfa(file);
  else Msetco(screen);
  Mltype(1);
  Mpen(2);
}

void draw_line(double x1, double y1, double x2, double y2) {
  const float x[2] = {num::store(x1), num::store(x2)}, y[2] = {num::store(y1), num::store(y2)};
  Mline(x, y, 2);
}

void draw_box(double x, double y, double w, double h) {
  Mbox(num::store(x), num::store(y), num::store(w), num::store(h), 0.0f);
}

void draw_text(double x, double y, float size, std::string_view text) {
  Mmove(num::store(x), num::store(y));
  if (size > 0) Mcsize(size, size, 0.0f);
  Mcplot(text, static_cast<std::int32_t>(text.size()), 0.0f, "", 0);
}

std::int32_t Bknzfa(std::int32_t options) { return (options & 4) != 0 && (options & 10) != 0 ? 2 : 1; }
std::int32_t Bknzfb(std::int32_t options) { return (options & 2) != 0 && (options & 8) != 0 ? 2 : 1; }
float Bknzfh(std::int32_t options, float width) {
  return Bknzfa(options) == 2 ? num::store(double(width) * double(0.49f)) : width;
}
float Bknzfw(std::int32_t options, float height) {
  return Bknzfb(options) == 2 ? num::store(double(height) * double(0.49f)) : height;
}

void Bknzfo(float& vertical, float& horizontal, std::uint8_t kind) {
  const auto& G = bokgeo.GEO;
  const double h = fundih.JOBI(1) == 2 ? double(G(3)) + G(19) + double(0.6f) : double(G(3)) + double(0.6f);
  switch (kind) {
    case 1: vertical = G(2), horizontal = G(1); break;
    case 2: vertical = G(2), horizontal = num::store(h); break;
    case 3: vertical = num::store(h), horizontal = G(1); break;
    default: break;
  }
}

void bknzf(float x0, float y0, float width, float height, std::int32_t mode, std::int32_t options,
           rt::Chars<14>& name, std::int32_t& status) {
  Bokdraw& d = bokdraw;
  status = 0;
  const int dtype = footing_group();
  const float x1 = num::store(double(x0) + width), y1 = num::store(double(y0) + height);
  set_window(x0, x1, y0, y1);

  // Output: the next position data file, or the graphics window.
  rt::Chars<80> path;
  std::int32_t unit = 10, path_len = 0;
  if (mode == 1) {
    fundih.JOBI(85) += 1;
    std::int32_t st = 0;
    Pofnz(fundih.JOBI(85), name.ref(), 0, unit, st, path.ref(), path_len);
  }
  Metini(unit, path.view(), path_len, 0, 0, 0, 0);

  // The views and their cells. A foundation type outside 1 to 5 has no view extents.
  d.views = dtype >= 1 && dtype <= 3 ? ((options & 2) != 0) + ((options & 4) != 0) + ((options & 8) != 0) : 0;
  for (long k = 1; k <= kDrawViews; ++k) d.kind(k) = d.side(k) = 0, d.ox(k) = d.oy(k) = d.cw(k) = d.ch(k) = 0;
  const float cw = Bknzfh(options, width), ch = Bknzfw(options, height);
  for (long k = 1; k <= d.views; ++k) d.cw(k) = cw, d.ch(k) = ch;
  const int cols = Bknzfa(options);
  const float right = num::store(double(x0) + width - cw), top = num::store(double(y0) + height - ch);
  if (d.views == 1) {
    d.kind(1) = (options & 2) != 0 ? 1 : (options & 4) != 0 ? 2 : 3;
    d.ox(1) = x0, d.oy(1) = y0;
  } else if (d.views == 2 && cols == 2) {
    d.kind(1) = (options & 2) != 0 ? 1 : 3;
    d.ox(1) = x0, d.oy(1) = y0;
    d.kind(2) = 2;
    d.ox(2) = right, d.oy(2) = y0;
  } else if (d.views == 2) {
    d.kind(1) = 1;
    d.ox(1) = x0, d.oy(1) = top;
    d.kind(2) = 3;
    d.ox(2) = x0, d.oy(2) = y0;
  } else if (d.views == 3) {
    d.kind(1) = 1, d.kind(2) = 2, d.kind(3) = 3;
    d.ox(1) = x0, d.oy(1) = top;
    d.ox(2) = right, d.oy(2) = top;
    d.ox(3) = x0, d.oy(3) = y0;
  }

  // Room for the dimension chains.
  if ((options & 16) != 0 && d.views > 0) {
    for (long k = 1; k <= d.views; ++k) {
      const int* m = kMargins[dtype - 1][d.kind(k) - 1];
      d.ox(k) = num::store(d.ox(k) + double(kBand) * m[1]);
      d.oy(k) = num::store(d.oy(k) + double(kBand) * m[0]);
      d.cw(k) = num::store(d.cw(k) - double(kBand) * (m[1] + m[3]));
      d.ch(k) = num::store(d.ch(k) - double(kBand) * (m[0] + m[2]));
    }
    if (d.views == 1) {
      d.side(1) = 15;
    } else if (d.views == 2 && cols == 2) {
      d.side(1) = d.side(2) = 15;
      if (d.kind(1) == 1) {
        d.side(1) = 5;
        d.ox(1) = x0, d.cw(1) = cw;
        d.oy(1) = std::max(d.oy(1), d.oy(2));
        d.ch(1) = std::min(d.ch(1), d.ch(2));
        d.oy(2) = d.oy(1), d.ch(2) = d.ch(1);
      }
    } else if (d.views == 2) {
      d.side(1) = 10, d.side(2) = 15;
      d.oy(1) = top, d.ch(1) = ch;
      d.ox(1) = std::max(d.ox(1), d.ox(2));
      d.cw(1) = std::min(d.cw(1), d.cw(2));
      d.ox(2) = d.ox(1), d.cw(2) = d.cw(1);
    } else {
      d.side(1) = 0, d.side(2) = d.side(3) = 15;
      d.ox(1) = x0, d.oy(1) = top, d.cw(1) = cw, d.ch(1) = ch;
      d.ox(1) = std::max(d.ox(1), d.ox(3));
      d.cw(1) = std::min(d.cw(1), d.cw(3));
      d.ox(3) = d.ox(1), d.cw(3) = d.cw(1);
      d.oy(1) = std::max(d.oy(1), d.oy(2));
      d.ch(1) = std::min(d.ch(1), d.ch(2));
      d.oy(2) = d.oy(1), d.ch(2) = d.ch(1);
    }
  }

  // The common scale; a view without extent, or a length the drawing cannot take, does not
  // fit.
  double s = lengths_drawable(options) ? 10000000000.0 : 0.0;
  for (long k = 1; k <= d.views && s > 0; ++k) {
    float v = 0, h = 0;
    Bknzfo(v, h, d.kind(k));
    if (!(v > 0 && h > 0)) {
      s = 0;
      break;
    }
    // The quotients compared unrounded: a tiny extent gives one beyond the single range,
    // and the smallest, rounded once, is the one the rounded quotients would give.
    s = std::min(s, std::min(double(d.ch(k)) / v, double(d.cw(k)) / h));
  }
  d.scale = num::store(s);
  if (!(d.scale >= 0.01f)) {
    status = 1;
    if (mode == 1) Metend();
    return;
  }

  for (long k = 1; k <= d.views; ++k) {
    d.xc = num::store(d.ox(k) + double(d.cw(k)) * 0.5);
    d.yc = num::store(d.oy(k) + double(d.ch(k)) * 0.5);
    const std::int32_t symbols = ((options & 128) != 0 ? 2 : 0) + ((options & 1024) != 0 ? 4 : 0) +
                                 ((options & 2048) != 0 ? 8 : 0);
    bknzf1(symbols, d.kind(k), d.xc, d.yc, d.scale, mode, d.xr, d.yr);
    if ((options & 16) != 0) Bknzfs(d.kind(k), d.xc, d.yc, d.scale, mode, d.side(k));
    set_window(d.ox(k), num::store(double(d.ox(k)) + d.cw(k)), d.oy(k), num::store(double(d.oy(k)) + d.ch(k)));
    if ((options & 96) != 0) BKNZF2(d.kind(k), d.scale, mode, d.xr, d.yr);
    set_window(x0, x1, y0, y1);
  }
  if (mode == 1) Metend();
}

}  // namespace tes
