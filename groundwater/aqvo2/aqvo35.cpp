// Listing section 3: the balances of the element kinds 4 (areas: inflow minus outflow
// over their four sides) and 5 (lines: the flow across them).
#include <vector>

#include "framework/project/openan.h"
#include "groundwater/aqvo2/grid.h"
#include "groundwater/aqvo2/output.h"
#include "groundwater/mesh/listing_page.h"
#include "incl/aqvocm.h"
#include "legacy/boxes.h"
#include "legacy/graphics.h"

namespace tes {

using namespace listing;

namespace {

struct Element {
  long c1 = 0, c2 = 0, j1 = 0, j2 = 0;
  float P1 = 0, P2 = 0, P3 = 0, P4 = 0;  // kind 4: the four sides; kind 5: P1 alone
};

using Group = std::vector<std::vector<float>>;  // [row - 1][column - 1]

// The last column whose x equals x, 0 when none.
long last_column(float x) {
  long found = 0;
  for (long i = 1; i <= grid_columns(); ++i)
    if (column_x(i) == x) found = i;
  return found;
}
// The last row of column c whose node y equals y, 0 when none (or no column).
long last_row(long c, float y) {
  long found = 0;
  if (c == 0) return 0;
  for (long j = 1; j <= grid_rows(); ++j)
    if (node_y(j, c) == y) found = j;
  return found;
}

// An element off the mesh lines: its message; the output counts as failed.
void not_on_the_mesh(std::int32_t first, std::int32_t last) {
  Graclo(0, 0);
  Winclr(0, 4);
  Winerr(first, last);
  Winclr(0, 4);
  aqvocm.STATE = kStateFailed;
}

// The element's columns at x1 and x2, its rows at y1 and y2 in the first column; false
// when one of them is on no mesh line.
bool place(Element& e, float x1, float y1, float x2, float y2) {
  e.c1 = last_column(x1);
  e.c2 = last_column(x2);
  e.j1 = last_row(e.c1, y1);
  e.j2 = last_row(e.c1, y2);
  return e.c1 != 0 && e.c2 != 0 && e.j1 != 0 && e.j2 != 0;
}

bool locate(std::vector<Element>& areas, std::vector<Element>& lines) {
  for (std::size_t n = 0; n < areas.size(); ++n) {
    const long r = static_cast<long>(n) + 1;
    if (!place(areas[n], aqvocm.ET4(r, 1), aqvocm.ET4(r, 2), aqvocm.ET4(r, 3), aqvocm.ET4(r, 6))) {
      not_on_the_mesh(517, 518);
      return false;
    }
  }
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const long r = static_cast<long>(n) + 1;
    Element& e = lines[n];
    bool found = place(e, aqvocm.ET5(r, 1), aqvocm.ET5(r, 2), aqvocm.ET5(r, 3), aqvocm.ET5(r, 4));
    // A line across the columns lies on the row of its first end.
    if (aqvocm.ET5(r, 3) != aqvocm.ET5(r, 1)) {
      e.j2 = e.j1;
      found = e.c1 != 0 && e.c2 != 0 && e.j1 != 0;
    }
    if (!found) {
      not_on_the_mesh(515, 516);
      return false;
    }
  }
  return true;
}

Group read_group() {
  Group g(static_cast<std::size_t>(grid_rows()));
  for (std::vector<float>& row : g) out::read_row(row);
  return g;
}

// The integral of q from node a to node b (a < b) with the node coordinates c: each
// node's value over half the distances to its neighbours on the line. Nothing for a
// line of no length.
template <class Q, class C>
float integral(long a, long b, Q q, C c) {
  if (a >= b) return 0.0f;
  double sum = double(q(a)) * (double(c(a + 1)) - c(a)) / 2.0;
  for (long n = a + 1; n < b; ++n) sum += double(q(n)) * (double(c(n + 1)) - c(n - 1)) / 2.0;
  sum += double(q(b)) * (double(c(b)) - c(b - 1)) / 2.0;
  return static_cast<float>(sum);
}
// Along column i from row a to row b, and along row j from column a to column b.
float along_column(const Group& g, long i, long a, long b) {
  return integral(a, b, [&](long j) { return g[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(i - 1)]; },
                  [&](long j) { return node_y(j, i); });
}
float along_row(const Group& g, long j, long a, long b) {
  const std::vector<float>& row = g[static_cast<std::size_t>(j - 1)];
  return integral(a, b, [&](long i) { return row[static_cast<std::size_t>(i - 1)]; }, column_x);
}

void balances(std::vector<Element>& areas, std::vector<Element>& lines) {
  out::read_summary();
  out::skip_rows(2L * grid_rows());
  const Group qx = read_group();
  for (Element& e : areas) {
    e.P1 = along_column(qx, e.c1, e.j1, e.j2);
    e.P3 = along_column(qx, e.c2, e.j1, e.j2);
  }
  for (Element& e : lines)
    if (e.c1 == e.c2) e.P1 = along_column(qx, e.c1, e.j1, e.j2);
  const Group qy = read_group();
  for (Element& e : areas) {
    e.P2 = along_row(qy, e.j1, e.c1, e.c2);
    e.P4 = along_row(qy, e.j2, e.c1, e.c2);
  }
  for (Element& e : lines)
    if (e.c1 != e.c2) e.P1 = along_row(qy, e.j1, e.c1, e.c2);
}

void pages(const std::vector<Element>& areas, const std::vector<Element>& lines) {
  if (aqvocm.KSW(4) == kYes || aqvocm.KSW(5) == kYes) {
    section({{248, 5, 1}, {155, 7, 1}, {156, 8, 1}});
    write(0);
  }
  if (aqvocm.KSW(4) == kYes)
    table([] { section({{248, 8, 1}, {179, 9, 4}, {180, 10, 4}, {181, 11, 4}}); },
          static_cast<std::int32_t>(areas.size()), [&](std::int32_t r) {
            const Element& e = areas[static_cast<std::size_t>(r - 1)];
            int_field(12, 4, "(I2)", r);
            real_field(12, 17, "(F15.3)", static_cast<float>(-double(e.P1) - e.P2 + e.P3 + e.P4));
          });
  if (aqvocm.KSW(5) == kYes)
    table([] { section({{248, 8, 1}, {182, 9, 4}, {183, 10, 4}, {181, 11, 4}}); },
          static_cast<std::int32_t>(lines.size()), [&](std::int32_t r) {
            int_field(12, 4, "(I3)", r);
            real_field(12, 17, "(F15.3)", -lines[static_cast<std::size_t>(r - 1)].P1);
          });
}

std::size_t rows_of(int kind) {
  return aqvocm.KSW(kind) == kYes && aqvocm.KCNT(kind) > 0 ? static_cast<std::size_t>(aqvocm.KCNT(kind)) : 0;
}

}  // namespace

void Aqvo35() {
  if (aqvocm.SW(11) == kNo || (aqvocm.KSW(4) == kNo && aqvocm.KSW(5) == kNo)) {
    out::end_section();
    return;
  }
  out::reopen_arb2(kOpenOld);
  out::read_grid(false);
  std::vector<Element> areas(rows_of(4)), lines(rows_of(5));
  if (!locate(areas, lines)) return;
  balances(areas, lines);
  if (aqvocm.SW(11) == kYes) pages(areas, lines);
  out::end_section();
}

}  // namespace tes
