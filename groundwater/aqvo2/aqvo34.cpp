// Listing section 2: heads, head changes and flows at the observation points (element
// kind 7) and, in a transient computation, their heads at every output time.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "framework/project/openan.h"
#include "groundwater/aqvo2/grid.h"
#include "groundwater/aqvo2/output.h"
#include "groundwater/mesh/listing_page.h"
#include "incl/aqvocm.h"
#include "incl/paracm.h"
#include "legacy/boxes.h"

namespace tes {

using namespace listing;

namespace {

constexpr std::int32_t kPointsPerBlock = 5;
// The marker of a prescribed head, in front of its head change.
constexpr const char* kPrescribedMark = " *";

struct Point {
  long column = 0, row = 0;
  float P1 = 0, P2 = 0, P3 = 0, P4 = 0;  // final head, start minus final, x and y flow x 1000
};

// Column and row of every observation point: the first column with its x, the first
// row of that column with its y (exact comparisons). False (with the message) when one
// lies on no mesh line.
bool locate(std::vector<Point>& points) {
  for (std::size_t p = 0; p < points.size(); ++p) {
    const long n = static_cast<long>(p) + 1;
    for (long i = 1; i <= grid_columns() && points[p].column == 0; ++i)
      if (column_x(i) == aqvocm.ET7(n, 1)) points[p].column = i;
    if (points[p].column == 0) {
      Winclr(0, 4);
      Winerr(519, 519);
      return false;
    }
    for (long j = 1; j <= grid_rows() && points[p].row == 0; ++j)
      if (node_y(j, points[p].column) == aqvocm.ET7(n, 2)) points[p].row = j;
    if (points[p].row == 0) {
      Winclr(0, 4);
      Winerr(520, 520);
      return false;
    }
  }
  return true;
}

// One group of ny + 1 rows: each point's value at its node.
void read_group(std::vector<Point>& points, float Point::*value) {
  std::vector<float> row;
  for (long j = 1; j <= grid_rows(); ++j) {
    out::read_row(row);
    for (Point& p : points)
      if (p.row == j) p.*value = row[static_cast<std::size_t>(p.column - 1)];
  }
}

void point_table(const std::vector<Point>& points) {
  table([] { section({{248, 7, 1}, {410, 9, 1}, {254, 10, 1}, {302, 12, 4}, {303, 13, 4}, {489, 14, 4}}); },
        static_cast<std::int32_t>(points.size()), [&](std::int32_t n) {
          const Point& p = points[static_cast<std::size_t>(n - 1)];
          real_field(15, 4, "(F8.2)", aqvocm.ET7(n, 1));
          real_field(15, 12, "(F8.2)", aqvocm.ET7(n, 2));
          real_field(15, 20, "(F8.2)", std::fabs(p.P1));
          // The marker stands between the head and its change, only at a prescribed head.
          text_field(15, 28, "(2A1)", 2, kPrescribedMark);
          paracm.FENAB(paracm.NFLD) = p.P1 < 0 ? 1 : 0;
          real_field(15, 30, "(F8.3)", p.P2);
          real_field(15, 43, "(F9.3)", -p.P3);
          real_field(15, 58, "(F9.3)", -p.P4);
        });
}

void hours_minutes_seconds(float t, std::int32_t& h, std::int32_t& m, std::int32_t& s) {
  h = static_cast<std::int32_t>(double(t) / 3600.0);
  m = static_cast<std::int32_t>((double(t) - 3600.0 * h) / 60.0);
  s = static_cast<std::int32_t>(double(t) - 3600.0 * h - 60.0 * m);
}

// Heads at the output times, in blocks of five points. A time the computation did not
// reach shows its time without values.
void time_table(const std::vector<std::vector<float>>& ts, double end_time) {
  const std::int32_t count = aqvocm.KCNT(7);
  std::int32_t b = 1;
  for (;;) {
    section({{184, 8, 1}, {307, 9, 4}, {308, 9, 24}, {200, 11, 4}});
    for (std::int32_t c = 0; c < kPointsPerBlock; ++c) {
      int_field(10, 29 + 10 * c, "(I3)", b + c);
      paracm.FENAB(paracm.NFLD) = b + c <= count ? 1 : 0;
    }
    write(0);
    paracm.NTXT = 0;
    for (std::int32_t k = 1; k <= aqvocm.NZ; ++k) {
      begin_page();
      std::int32_t h = 0, m = 0, s = 0;
      hours_minutes_seconds(aqvocm.TZ(k), h, m, s);
      int_field(10, 3, "(I3)", h);
      paracm.FENAB(paracm.NFLD) = 1;
      int_field(10, 7, "(I2)", m);
      paracm.FENAB(paracm.NFLD) = 1;
      int_field(10, 10, "(I2)", s);
      paracm.FENAB(paracm.NFLD) = 1;
      const bool reached = double(aqvocm.TZ(k)) <= end_time;
      for (std::int32_t c = 0; c < kPointsPerBlock; ++c) {
        const std::int32_t p = b + c;
        const float v = p <= count ? std::fabs(ts[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(p - 1)]) : 0.0f;
        real_field(10, 24 + 10 * c, "(F8.3)", v);
        paracm.FENAB(paracm.NFLD) = p <= count && reached ? 1 : 0;
      }
      std::int32_t mode = k == 1 ? 1 : 0;
      write(mode);
    }
    end_table();
    // The next block follows while points beyond this block's last remain.
    if (!(b < count - (kPointsPerBlock - 1))) break;
    b += kPointsPerBlock;
  }
}


// Reads the values at the located points (groups 4 to 8 and, transient, 9) and lists them.
void list_points(std::vector<Point>& points) {
  const out::Summary summary = out::read_summary();
  read_group(points, &Point::P1);
  read_group(points, &Point::P2);
  read_group(points, &Point::P3);
  read_group(points, &Point::P4);
  if (aqvocm.SW(10) != kYes || aqvocm.KSW(7) != kYes) return;
  point_table(points);
  if (aqvocm.KIND != kTransient) return;
  section({{248, 7, 1}, {304, 9, 1}, {305, 10, 1}});
  write(0);
  std::vector<std::vector<float>> ts(static_cast<std::size_t>(std::max(aqvocm.NZ, 0)),
                                     std::vector<float>(points.size(), 0.0f));
  std::vector<float> row;
  for (std::int32_t k = 1; k <= aqvocm.NZ; ++k)
    for (long j = 1; j <= grid_rows(); ++j) {
      out::read_row(row);
      for (std::size_t p = 0; p < points.size(); ++p)
        if (points[p].row == j) ts[static_cast<std::size_t>(k - 1)][p] = row[static_cast<std::size_t>(points[p].column - 1)];
    }
  time_table(ts, summary.end_time());
}

}  // namespace

void Aqvo34() {
  if (aqvocm.SW(10) != kNo && aqvocm.KSW(7) != kNo) {
    out::reopen_arb2(kOpenOld);
    out::read_grid(false);
    std::vector<Point> points(static_cast<std::size_t>(std::max(aqvocm.KCNT(7), 0)));
    if (locate(points)) list_points(points);
  }
  out::end_section();
}

}  // namespace tes
