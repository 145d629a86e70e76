// The drawing of one section: the layer boundaries, the top line and the computed heads
// along the section's mesh line, values growing downward.
#include <cmath>
#include <vector>

#include "framework/project/openan.h"
#include "groundwater/aqvo2/grid.h"
#include "groundwater/aqvo2/output.h"
#include "groundwater/mesh/plot_window.h"
#include "incl/aqvocm.h"
#include "incl/gracom.h"
#include "incl/wincom.h"
#include "legacy/boxes.h"
#include "legacy/graphics.h"

namespace tes {

namespace {
constexpr std::int32_t kCornerText = 607;
}

void Pschii(std::int32_t s) {
  Winclr(kGraphicsWindow, 0);
  out::reopen_arb2(kOpenUnknown);
  // The node codes are read as well, since Obeunt derives the top values from them.
  out::read_grid(true);
  const bool along_row = aqvocm.SECTB(s) == 1;
  // Column lines are numbered on after the rows: with NY = 10 the rows are 1 to 11, and SECTC 12
  // is column 12 - 10 - 1 = 1.
  const long line = along_row ? aqvocm.SECTC(s) : aqvocm.SECTC(s) - aqvocm.NY - 1;
  const long np = along_row ? grid_columns() : grid_rows();
  const double length = along_row ? double(column_x(grid_columns())) - column_x(1)
                                  : double(node_y(grid_rows(), line)) - node_y(1, line);
  // Must run before the heads are stored, because it resets every list of section_line, H
  // included. It gives the lists their full length before it can stop early, so the indexing below
  // stays in range.
  Obeunt(s);
  SectionLine& l = section_line;
  out::read_summary();
  std::vector<float> row;
  l.H.assign(static_cast<std::size_t>(np), 0.0f);
  // A section along a row takes one whole row of the heads, a section along a column one value out
  // of each row.
  for (long j = 1; j <= grid_rows(); ++j) {
    out::read_row(row);
    if (along_row && j == line)
      l.H = row;
    else if (!along_row)
      l.H[static_cast<std::size_t>(j - 1)] = row[static_cast<std::size_t>(line - 1)];
  }
  // The range of boundaries and heads, and of the top values that are not 0.
  double vmin = 1.0e11, vmax = 0;
  for (std::size_t p = 0; p < static_cast<std::size_t>(np); ++p) {
    for (std::int32_t k = 0; k <= aqvocm.NL; ++k) {
      const double b = std::fabs(l.B[static_cast<std::size_t>(k)][p]);
      vmin = std::min(vmin, b), vmax = std::max(vmax, b);
    }
    const double h = std::fabs(l.H[p]), t = std::fabs(l.T[p]);
    vmin = std::min(vmin, h), vmax = std::max(vmax, h);
    vmax = std::max(vmax, t);
    // A top value of 0 stands for a node without one; counting it would stretch the scale up to 0.
    if (l.T[p] != 0) vmin = std::min(vmin, t);
  }
  double x0 = -length / 20, x1 = length + length / 20;
  const double dy = (vmax - vmin) / 15;
  // Values are plotted negated, so larger ones lie lower. For values from 15 to 30, dy is 1 and
  // the range runs from -31 to -14.
  double y0 = -vmax - dy, y1 = -vmin + dy;
  double fx = 3, fy = 6;
  if (mesh::large_viewport()) fx *= 2, fy *= 2;
  // Extra room at the left and below for the axes and their text. A length of 100 gives -5 to 105,
  // and a third of 110 moves x0 to about -41.7; in a large viewport a sixth is enough.
  x0 -= (x1 - x0) / fx;
  y0 -= (y1 - y0) / fy;
  Grascl(static_cast<float>(x0), static_cast<float>(x1), static_cast<float>(y0), static_cast<float>(y1));
  const float ax = static_cast<float>((x1 - x0) / 40), ay = static_cast<float>((y1 - y0) / 60);
  float a0 = static_cast<float>(x0), b0 = static_cast<float>(y0);
  graaxe(2, a0, static_cast<float>(x1), b0, static_cast<float>(y1), ax, ay, out::colour(2));
  // Set again so that the second axis starts from the same corner, whatever the first call left in
  // these variables.
  a0 = static_cast<float>(x0), b0 = static_cast<float>(y0);
  graaxe(3, a0, static_cast<float>(x1), b0, static_cast<float>(y1 - (y1 - y0) / 8), ax, ay, out::colour(2));
  Gratxi(0, 0, static_cast<float>(x0 + ax), static_cast<float>(y0 + ay), 2, kCornerText, out::colour(1), 1, 1);
  for (std::int32_t k = 0; k <= aqvocm.NL; ++k) {
    const std::vector<float>& b = l.B[static_cast<std::size_t>(k)];
    Gramov(l.P[0], -b[0]);
    for (std::size_t p = 1; p < static_cast<std::size_t>(np); ++p) Graplt(l.P[p], -b[p], out::colour(1));
  }
  const std::int32_t top = out::colour(6);
  // Code 1 draws the top line over the whole section; a code other than 1 and 2 draws none.
  if (aqvocm.IANF == 1) {
    Gramov(l.P[0], -std::fabs(l.T[0]));
    for (std::size_t p = 1; p < static_cast<std::size_t>(np); ++p) Graplt(l.P[p], -std::fabs(l.T[p]), top);
  } else if (aqvocm.IANF == 2) {
    // Only the pieces beside a node with a top value.
    for (std::size_t p = 1; p < static_cast<std::size_t>(np); ++p)
      if (std::fabs(l.T[p]) > 0 || std::fabs(l.T[p - 1]) > 0) {
        Gramov(l.P[p - 1], -std::fabs(l.T[p - 1]));
        Graplt(l.P[p], -std::fabs(l.T[p]), top);
      }
  }
  // Drawn node by node, so the dash pattern starts afresh with the head colour at each node.
  for (std::size_t p = 1; p < static_cast<std::size_t>(np); ++p)
    Strlrt(l.P[p - 1], -std::fabs(l.H[p - 1]), l.P[p], -std::fabs(l.H[p]), out::colour(7));
}

}  // namespace tes
