// The top values and layer boundaries of the nodes of a section line.
#include <cmath>
#include <vector>

#include "groundwater/aqvo2/aqvo2.h"
#include "groundwater/aqvo2/grid.h"
#include "groundwater/aqvo2/output.h"
#include "incl/aqvocm.h"

namespace tes {

SectionLine section_line;

namespace {

// The top value of node (j, i): the top boundary (0 without a confining top), raised by
// the elements of its code: a kind-1 line's level and a kind-2 area's prescribed value
// make it prescribed (and the node's code in memory theirs), a kind-3 area's value raises
// it. The parts applied are those of the code as it was read.
float top_value(long j, long i) {
  float v = 0;
  float x = column_x(i), y = node_y(j, i);
  if (aqvocm.IANF != 2) {
    std::int32_t c = 0;
    Zkoten(x, y, c, v);
    if (aqvocm.STATE != kStateOk) return v;
  }
  const std::int32_t code = node_code(j, i);
  const std::int32_t c1 = code / 1000, c2 = code - 1000 * c1;
  for (std::int32_t part : {c1, c2}) {
    if (part == 0) continue;
    const std::int32_t k = part / 100, n = part - 100 * k;
    if (k == 1) {
      const double x1 = aqvocm.ET1(n, 1), y1 = aqvocm.ET1(n, 2), x2 = aqvocm.ET1(n, 3), y2 = aqvocm.ET1(n, 4);
      const double h1 = aqvocm.ET1(n, 6), h2 = aqvocm.ET1(n, 7);
      const float h = static_cast<float>(x2 != x1 ? h1 + (h2 - h1) / (x2 - x1) * (double(x) - x1)
                                                  : h1 + (h2 - h1) / (y2 - y1) * (double(y) - y1));
      if (std::fabs(v) < h) {
        v = -h;
        node_code(j, i) = 100 + n;
      }
    } else if (k == 2) {
      const float h = aqvocm.ET2(n, 7);
      if (std::fabs(v) < h && static_cast<std::int32_t>(aqvocm.ET2(n, 9)) == 2) {
        v = -h;
        node_code(j, i) = 200 + n;
      }
    } else if (k == 3) {
      const float h = aqvocm.ET3(n, 7);
      if (std::fabs(v) < h) v = h;
    }
  }
  return v;
}

}  // namespace

void Obeunt(std::int32_t s) {
  SectionLine& l = section_line;
  const bool along_row = aqvocm.SECTB(s) == 1;
  const long line = along_row ? aqvocm.SECTC(s) : aqvocm.SECTC(s) - aqvocm.NY - 1;
  l.points = along_row ? grid_columns() : grid_rows();
  const std::size_t np = static_cast<std::size_t>(l.points);
  l.P.assign(np, 0.0f);
  l.T.assign(np, 0.0f);
  l.H.assign(np, 0.0f);
  l.B.assign(static_cast<std::size_t>(aqvocm.NL) + 1, std::vector<float>(np, 0.0f));
  auto node = [&](long p, long& j, long& i) {
    j = along_row ? line : p;
    i = along_row ? p : line;
  };
  for (long p = 1; p <= l.points; ++p) {
    long j = 0, i = 0;
    node(p, j, i);
    l.P[static_cast<std::size_t>(p - 1)] = along_row ? column_x(i) : node_y(j, i);
    l.T[static_cast<std::size_t>(p - 1)] = top_value(j, i);
    if (aqvocm.STATE != kStateOk) return;
  }
  for (std::int32_t k = 0; k <= aqvocm.NL; ++k)
    for (long p = 1; p <= l.points; ++p) {
      long j = 0, i = 0;
      node(p, j, i);
      float x = column_x(i), y = node_y(j, i), b = 0;
      std::int32_t c = k;
      Zkoten(x, y, c, b);
      if (aqvocm.STATE != kStateOk) return;
      l.B[static_cast<std::size_t>(k)][static_cast<std::size_t>(p - 1)] = b;
    }
}

}  // namespace tes
