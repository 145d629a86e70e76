// The plan of the sections: the boreholes with the contour elements, the mesh outline and
// every section line with its number at both ends.
#include <string>

#include "framework/project/openan.h"
#include "groundwater/aqvo2/grid.h"
#include "groundwater/aqvo2/output.h"
#include "groundwater/mesh/mesh_plots.h"
#include "groundwater/mesh/plan_plots.h"
#include "incl/aqvocm.h"
#include "incl/gracom.h"
#include "incl/wincom.h"
#include "legacy/boxes.h"
#include "legacy/graphics.h"
#include "rt/units.h"

namespace tes {

namespace {

// Clears the graphics window, calls Pprofm and Ppkele, rereads the grid and then draws the closed
// mesh outline and the section lines on top. The outline and the lines take their coordinates from
// the grid accessors, so both come after out::read_grid. The outline follows the nodes of the
// first and last rows; its two sides are single strokes because a column has one x for all its
// rows.
void mesh_outline() {
  const long nx1 = grid_columns(), ny1 = grid_rows();
  const std::int32_t pen = out::colour(4);
  Gramov(column_x(1), node_y(1, 1));
  for (long i = 2; i <= nx1; ++i) Graplt(column_x(i), node_y(1, i), pen);
  Graplt(column_x(nx1), node_y(ny1, nx1), pen);
  for (long i = nx1 - 1; i >= 1; --i) Graplt(column_x(i), node_y(ny1, i), pen);
  Graplt(column_x(1), node_y(1, 1), pen);
}

}  // namespace

void Pschna() {
  Winclr(kGraphicsWindow, 0);
  std::int32_t c1 = out::colour(1), c3 = out::colour(3), c2 = out::colour(2);
  Pprofm(c1, c3, c2);
  std::int32_t c6 = out::colour(6), c7 = out::colour(7);
  Ppkele(c2, c6, c7);
  out::reopen_arb2(kOpenUnknown);
  out::read_grid(false);
  mesh_outline();
  const long nx1 = grid_columns(), ny1 = grid_rows();
  // Overhang of a section line beyond the mesh at both ends, used in x and in y: a mesh 600 wide
  // gives 20.
  const double d = (double(column_x(nx1)) - column_x(1)) / 30.0;
  const double e = (double(gracom.XMAX) - gracom.XMIN) / 80.0;
  const double f = (double(gracom.YMAX) - gracom.YMIN) / (gracom.NROWS - 4);
  const std::int32_t pen = out::colour(1);
  auto label = [&](std::int32_t s, double x, double y) {
    rt::Chars<2> n;
    rt::write_internal(n.ref(), "(I2)", rt::ItemList{rt::val(s)});
    const std::string text = std::string(n.view()) + '\0';
    Gratxt(0, 0, static_cast<float>(x), static_cast<float>(y), 2, text, pen, 1, 1);
  };
  for (std::int32_t s = 1; s <= aqvocm.NSECT && s <= kMaxSections; ++s) {
    if (!section_fits(s)) continue;
    // One number codes both directions: up to ny1 it is a row, above that a column counted from
    // ny1. With ny1 = 10, 4 means row 4 and 13 means column 3.
    const std::int32_t line = aqvocm.SECTC(s);
    if (line > ny1) {
      const long m = line - ny1;
      const double x = column_x(m), bottom = node_y(1, m), top = node_y(ny1, m);
      Gramov(static_cast<float>(x), static_cast<float>(bottom - d));
      Graplt(static_cast<float>(x), static_cast<float>(top + d), pen);
      label(s, x - 1.5 * e, bottom - 0.6 * f - d);
      label(s, x - 1.5 * e, top + 0.2 * f + d);
    } else {
      const long r = line;
      // A row line bends from node to node, since y varies along the row; the overhangs keep the y
      // of the end nodes.
      Gramov(static_cast<float>(column_x(1) - d), node_y(r, 1));
      for (long i = 2; i <= nx1; ++i) Graplt(column_x(i), node_y(r, i), pen);
      Graplt(static_cast<float>(column_x(nx1) + d), node_y(r, nx1), pen);
      label(s, column_x(1) - 3 * e - d, node_y(r, 1) - f / 2);
      label(s, column_x(nx1) + d, node_y(r, nx1) - f / 2);
    }
  }
}

}  // namespace tes
