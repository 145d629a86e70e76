// One isoline map: title, scale bar, mesh outline, the isolines of the map's values
// (traced triangle by triangle into ARB3), the contour elements, the level numbers on
// the isolines and the legend of the levels.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "framework/project/openan.h"
#include "groundwater/aqvo2/grid.h"
#include "groundwater/aqvo2/output.h"
#include "groundwater/mesh/mesh_plots.h"
#include "incl/aqvocm.h"
#include "incl/gracom.h"
#include "incl/wincom.h"
#include "legacy/boxes.h"
#include "legacy/graphics.h"
#include "rt/units.h"

namespace tes {

namespace {

constexpr std::size_t kMaxCandidates = 100;

// Smallest and largest value of the map and the distance of the levels. Values from 10 to 20 with
// a count of 5 give step 2 and the levels 11, 13, 15, 17 and 19, half a step inside both extremes.
struct Levels {
  float vmin, vmax, step;
};

struct Candidate {
  float x, y, level;
  std::int32_t k;
};

// One segment, joined from its two ARB3 records. Level and number are kept from the first record
// only, as Isosch writes the same ones into both.
struct Pair {
  float x1, y1, L, x2, y2;
  std::int32_t k1;
};

void open_arb3() {
  std::int32_t st = 0;
  Openan(aqvocm.ULGL, st, 4, "ARB3", kOpenUnknown, kFormUnformatted, kAccessSequential, 0, 4, 10);
}
void close_arb3() {
  std::int32_t st = 0;
  Closan(aqvocm.ULGL, st);
}

// Every segment of ARB3 in turn; a read that fails ends the reading like the file's end.
template <class F>
void each_pair(F f) {
  // Each pass opens and closes the file itself on the unit that Isosch writes to, so whoever wrote
  // the segments must have closed it before.
  open_arb3();
  for (;;) {
    Pair p{};
    float L2 = 0;
    std::int32_t k2 = 0;
    if (!rt::read_unf(aqvocm.ULGL, rt::ItemList{rt::item(p.x1), rt::item(p.y1), rt::item(p.L), rt::item(p.k1)}).ok())
      break;
    if (!rt::read_unf(aqvocm.ULGL, rt::ItemList{rt::item(p.x2), rt::item(p.y2), rt::item(L2), rt::item(k2)}).ok())
      break;
    f(p);
  }
  close_arb3();
}

// At most 100 candidates in all: a further one takes the 100th place.
void keep(std::vector<Candidate>& set, const Candidate& c) {
  if (set.size() < kMaxCandidates)
    set.push_back(c);
  else
    set.back() = c;
}

// The crossings of the segments with the vertical line x = xm, appended to set.
void vertical_crossings(float xm, std::vector<Candidate>& set) {
  each_pair([&](const Pair& p) {
    // A segment parallel to the line has no single crossing, and the slope below would divide by
    // 0.
    if (p.x1 == p.x2) return;
    const float ym =
        static_cast<float>((double(p.y2) - p.y1) * (double(xm) - p.x1) / (double(p.x2) - p.x1) + p.y1);
    // The distances from xm to both ends add up to the segment's width only if xm lies between
    // them. For ends at 2 and 6, xm = 3 gives 1 + 3 = 4 and is kept, xm = 7 gives 5 + 1 = 6 and is
    // not. The 0.001 lets the strict comparison hold on equality and admits a crossing just beyond
    // an end.
    if (std::fabs(double(p.x2) - xm) + std::fabs(double(p.x1) - xm) < std::fabs(double(p.x1) - p.x2) + 0.001)
      keep(set, {xm, ym, p.L, p.k1});
  });
}
// The same test with the axes exchanged: horizontal segments are passed over and x is
// interpolated.
void horizontal_crossings(float ymid, std::vector<Candidate>& set) {
  each_pair([&](const Pair& p) {
    if (p.y1 == p.y2) return;
    const float x =
        static_cast<float>((double(ymid) - p.y1) * (double(p.x2) - p.x1) / (double(p.y2) - p.y1) + p.x1);
    if (std::fabs(double(p.y2) - ymid) + std::fabs(double(p.y1) - ymid) < std::fabs(double(p.y1) - p.y2) + 0.001)
      keep(set, {x, ymid, p.L, p.k1});
  });
}

void draw_label(const Candidate& c) {
  rt::Chars<2> n;
  rt::write_internal(n.ref(), "(I2)", rt::ItemList{rt::val(c.k)});
  std::string text(n.view());
  // A one-digit number comes out of I2 with a leading blank, which would shift it away from its
  // point.
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  text += '\0';
  Gratxt(0, 0, c.x, c.y, 2, text, out::colour(2), 1, 1);
}

// The level numbers: the crossings of the column interval with the most of them
// (sorted by y) and of the middle horizontal line (sorted by x), spaced on the device.
void labels() {
  const long nx = aqvocm.NX, ny = aqvocm.NY;
  long best = 0;
  std::size_t most = 0;
  // Every column interval costs a full pass over ARB3. Only the index of the best one is kept, so
  // its crossings are collected once more afterwards.
  for (long i = 1; i <= nx; ++i) {
    std::vector<Candidate> set;
    vertical_crossings(static_cast<float>((double(column_x(i)) + column_x(i + 1)) / 2.0), set);
    // The strict comparison keeps the leftmost interval on a tie, and best stays 0 if no interval
    // has a crossing.
    if (set.size() > most) most = set.size(), best = i;
  }
  std::vector<Candidate> all;
  if (best > 0) vertical_crossings(static_cast<float>((double(column_x(best)) + column_x(best + 1)) / 2.0), all);
  const std::size_t n1 = all.size();
  const float ymid =
      static_cast<float>((double(node_y(1, 1)) + node_y(1, nx + 1) + node_y(ny + 1, 1) + node_y(ny + 1, nx + 1)) / 4.0);
  horizontal_crossings(ymid, all);
  if (all.empty()) return;
  const std::size_t vertical = std::min(n1, all.size());
  // The two parts are sorted separately and must stay apart: from here on an index below
  // `vertical` means a crossing of the vertical line, the others belong to the horizontal one.
  std::stable_sort(all.begin(), all.begin() + static_cast<long>(vertical),
                   [](const Candidate& a, const Candidate& b) { return a.y < b.y; });
  std::stable_sort(all.begin() + static_cast<long>(vertical), all.end(),
                   [](const Candidate& a, const Candidate& b) { return a.x < b.x; });
  std::vector<std::int32_t> col(all.size()), row(all.size());
  // Spacing is judged in pixels, so it does not depend on the extent of the mesh.
  for (std::size_t c = 0; c < all.size(); ++c) col[c] = Grafnx(all[c].x), row[c] = Grafny(all[c].y);
  std::vector<bool> dropped(all.size(), false);
  // A horizontal candidate within 30 pixels of a vertical one gives way, even if that vertical one
  // is itself left out below. Offsets of 18 and 24 make exactly 30 and are kept.
  for (std::size_t h = vertical; h < all.size(); ++h)
    for (std::size_t v = 0; v < vertical; ++v) {
      const double dx = double(col[h]) - col[v], dy = double(row[h]) - row[v];
      if (std::sqrt(dx * dx + dy * dy) < 30) dropped[h] = true;
    }
  draw_label(all[0]);
  // Rows are counted from the top, so the vertical candidates, sorted by rising y, run towards
  // smaller rows. From ref_row 320, row 300 is drawn (20 > 16) and becomes the reference, 290 is
  // skipped and 280 is drawn. The horizontal ones need more than 24 columns in the same way.
  std::int32_t ref_col = Grafnx(column_x(1)), ref_row = Grafny(node_y(1, 1));
  for (std::size_t c = 1; c < all.size(); ++c) {
    if (dropped[c]) continue;
    if (c >= vertical) {
      if (col[c] > ref_col + 24) {
        draw_label(all[c]);
        ref_col = col[c];
      }
    } else if (ref_row - row[c] > 16) {
      draw_label(all[c]);
      ref_row = row[c];
    }
  }
}

// Takes its levels from iso_level with the same arguments as Isosch, so that a number on the map
// and in the list means the same level.
void legend(const Levels& lv) {
  Gratxi(Grapix(10), Grapiy(30), 0, 0, 1, 350, out::colour(1), 1, 1);
  const std::int32_t column = Grapix(45);
  std::int32_t row = Grapiy(10);
  for (std::int32_t k = 1;; ++k) {
    const float level = iso_level(lv.vmin, lv.step, k);
    // Written as a negation so that a level that is not a number also ends the loop.
    if (!(level <= lv.vmax)) break;
    row += Grapiy(15);
    // When the next row would come too near the lower edge, one closing text takes the place of
    // the remaining levels.
    if (gracom.PIXH - Grapiy(20) < row) {
      Gratxi(column, row, 0, 0, 1, 352, out::colour(1), 1, 1);
      return;
    }
    rt::Chars<14> text;
    rt::write_internal(text.ref(), "(I3,1X,F9.2)", rt::ItemList{rt::val(k), rt::val(level)});
    // The format fills 3 + 1 + 9 = 13 characters; the 14th holds the terminator.
    text.at1(14) = '\0';
    Gratxt(column, row, 0, 0, 1, text.view(), out::colour(1), 1, 1);
  }
}

void time_label(std::int32_t t) {
  // Cut down to whole units: 3725 seconds give h = 1, then 125 / 60 gives m = 2, and s = 5
  // remains.
  const double tz = aqvocm.TZ(t);
  const std::int32_t h = static_cast<std::int32_t>(tz / 3600.0);
  const std::int32_t m = static_cast<std::int32_t>((tz - 3600.0 * h) / 60.0);
  const std::int32_t s = static_cast<std::int32_t>(tz - 3600.0 * h - 60.0 * m);
  rt::Chars<11> text;
  rt::write_internal(text.ref(), "(1X,I3,':',I2,':',I2)", rt::ItemList{rt::val(h), rt::val(m), rt::val(s)});
  text.at1(11) = '\0';
  Gratxt(Grapix(310), Grapiy(15), 0, 0, 1, text.view(), out::colour(1), 1, 1);
}

void outline() {
  const long nx1 = grid_columns(), ny1 = grid_rows();
  const std::int32_t pen = out::colour(3);
  Gramov(column_x(1), node_y(1, 1));
  for (long i = 2; i <= nx1; ++i) Graplt(column_x(i), node_y(1, i), pen);
  for (long j = 2; j <= ny1; ++j) Graplt(column_x(nx1), node_y(j, nx1), pen);
  // Ends at column 2 because the next loop begins with the corner in column 1.
  for (long i = nx1 - 1; i >= 2; --i) Graplt(column_x(i), node_y(ny1, i), pen);
  for (long j = ny1; j >= 1; --j) Graplt(column_x(1), node_y(j, 1), pen);
}

// The map's values from ARB2 (read on after the grid) and its level count.
std::vector<std::vector<float>> values(std::int32_t kind, std::int32_t t, std::int32_t& n) {
  // Stays all 0, with n = 0, when the switch for this kind is off; Pisoli then finds no step and
  // shows its message.
  std::vector<std::vector<float>> v(static_cast<std::size_t>(grid_rows()),
                                    std::vector<float>(static_cast<std::size_t>(grid_columns()), 0.0f));
  // The result is not needed, but the records must be read to reach the rows of values behind
  // them.
  out::read_summary();
  auto read_into = [&] {
    for (std::vector<float>& row : v) out::read_row(row);
  };
  n = 0;
  const bool heads = aqvocm.SW(12) == kYes;
  if ((kind == kMapSteadyHeads || kind == kMapTransientHeads) && heads) {
    read_into();
    n = aqvocm.OV(1);
  } else if (kind == kMapChanges && aqvocm.SW(13) == kYes) {
    out::skip_rows(grid_rows());
    read_into();
    n = aqvocm.OV(2);
  } else if (kind == kMapHeadsAtTime && heads) {
    // Four groups of rows precede those of the output times. Each reading overwrites the one
    // before, so v ends with time t.
    out::skip_rows(4L * grid_rows());
    for (std::int32_t k = 1; k <= t; ++k) read_into();
    n = aqvocm.OV(1);
  }
  // Heads are mapped by their magnitude, while changes keep their sign.
  if (kind != kMapChanges)
    for (std::vector<float>& row : v)
      for (float& x : row) x = std::fabs(x);
  std::int32_t st = 0;
  // Ends the use of ARB2 that Pisoli began with reopen_arb2; everything drawn later comes from
  // memory and ARB3.
  Closan(aqvocm.UARB2, st);
  return v;
}

std::int32_t title_of(std::int32_t kind) {
  switch (kind) {
    case kMapSteadyHeads: return 342;
    case kMapChanges: return 343;
    case kMapHeadsAtTime: return 346;
    default: return 347;
  }
}

}  // namespace

void Pisoli(std::int32_t kind, std::int32_t t) {
  out::reopen_arb2(kOpenUnknown);
  // Must come first: the extent, the outline and the corners all use the grid that this puts into
  // memory.
  out::read_grid(false);
  float xmin = 1.0e11f, xmax = -1.0e11f, ymin = 1.0e11f, ymax = -1.0e11f;
  for (long i = 1; i <= grid_columns(); ++i) {
    xmin = std::min(xmin, column_x(i));
    xmax = std::max(xmax, column_x(i));
    for (long j = 1; j <= grid_rows(); ++j) {
      ymin = std::min(ymin, node_y(j, i));
      ymax = std::max(ymax, node_y(j, i));
    }
  }
  // Room for the legend on the left.
  xmin = static_cast<float>(double(xmin) - (double(xmax) - xmin) / 5.0);
  Winclr(kGraphicsWindow, 0);
  Gramst(xmin, xmax, ymin, ymax);
  Gratxi(Grapix(10), Grapiy(15), 0, 0, 1, title_of(kind), out::colour(1), 1, 1);
  const float width = static_cast<float>(double(xmax) - xmin);
  Grablk(Grapix(10), Grapiy(5), width, width, 334, 335, out::colour(1));
  if (kind == kMapHeadsAtTime) time_label(t);
  outline();
  open_arb3();
  std::int32_t n = 0;
  const std::vector<std::vector<float>> v = values(kind, t, n);
  Levels lv{1.0e11f, -1.0e11f, 0.0f};
  for (const std::vector<float>& row : v)
    for (float x : row) lv.vmin = std::min(lv.vmin, x), lv.vmax = std::max(lv.vmax, x);
  // A count below 1 gives no levels, like equal values.
  if (n >= 1) lv.step = static_cast<float>((double(lv.vmax) - lv.vmin) / n);
  // With a step of 0 every level would equal vmin, and the loops over k in Isosch and legend would
  // never end. The negation also catches a step that is not a number. Title and outline are
  // already drawn by then.
  if (!(lv.step > 0)) {
    Winerr(348, 349);
    close_arb3();
    return;
  }
  auto corner = [&](long j, long i) {
    return IsoCorner{column_x(i), node_y(j, i), v[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(i - 1)]};
  };
  // Each mesh cell is cut along the diagonal from (j, i) to (j + 1, i + 1). Neighbouring triangles
  // share an edge with the same end values, so an isoline continues from one into the next.
  for (long j = 1; j <= aqvocm.NY; ++j)
    for (long i = 1; i <= aqvocm.NX; ++i) {
      const IsoCorner c1 = corner(j, i), c2 = corner(j, i + 1), c3 = corner(j + 1, i + 1), c4 = corner(j + 1, i);
      Isosch({c1, c2, c3}, lv.vmin, lv.vmax, lv.step);
      Isosch({c1, c3, c4}, lv.vmin, lv.vmax, lv.step);
    }
  // The segments must be complete and the unit free before labels reads them back.
  close_arb3();
  std::int32_t a = out::colour(2), b = out::colour(6), c = out::colour(7);
  Ppkele(a, b, c);
  labels();
  legend(lv);
}

}  // namespace tes
