// The computed heads against an independent build of the discrete steady equations on the
// mesh read back from ARB2: the five-point rows with the node widths of the assembly,
// eliminated in the same order (banded, no pivoting) in double and in single precision.
// It tells apart what the equations themselves give from what the program adds.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "run_fixture.h"

namespace aqvo2run {
namespace {

using tes::aqvocm;

// How the last row links to the row below: as the assembly does (half the interval to the
// right in the inner columns) or with the node's full width like every other row.
enum class LastRowBelow { HalfRight, FullWidth };

// The steady equations of a mesh with uniform transmissivity t: prescribed nodes (negative
// heads) keep their values, a free node balances sum C (h_nb - h) = q(j, i) / 1000.
template <typename Real>
std::vector<std::vector<double>> reference(const Arb2& a, float t, const std::vector<std::vector<float>>& q,
                                           LastRowBelow below) {
  const long nc = static_cast<long>(a.x.size()), nr = static_cast<long>(a.y.size());
  const long n = nc * nr, band = nc;
  auto node = [&](long j, long i) { return j * nc + i; };
  // Row k holds columns k - band .. k + band.
  std::vector<std::vector<Real>> m(static_cast<std::size_t>(n), std::vector<Real>(static_cast<std::size_t>(2 * band + 1)));
  std::vector<Real> rhs(static_cast<std::size_t>(n));
  auto at = [&](long k, long l) -> Real& { return m[static_cast<std::size_t>(k)][static_cast<std::size_t>(l - k + band)]; };
  auto y = [&](long j, long i) { return static_cast<double>(a.y[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)]); };
  auto x = [&](long i) { return static_cast<double>(a.x[static_cast<std::size_t>(i)]); };
  auto head = [&](long j, long i) { return a.heads[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)]; };
  for (long j = 0; j < nr; ++j) {
    for (long i = 0; i < nc; ++i) {
      const long k = node(j, i);
      if (head(j, i) < 0.0f) {
        at(k, k) = 1;
        rhs[static_cast<std::size_t>(k)] = static_cast<Real>(-head(j, i));
        continue;
      }
      const double wy = j == 0 ? (y(1, i) - y(0, i)) / 2 : j == nr - 1 ? (y(j, i) - y(j - 1, i)) / 2 : (y(j + 1, i) - y(j - 1, i)) / 2;
      const double wx = i == 0 ? (x(1) - x(0)) / 2 : i == nc - 1 ? (x(i) - x(i - 1)) / 2 : (x(i + 1) - x(i - 1)) / 2;
      const double wb = below == LastRowBelow::HalfRight && j == nr - 1 && i > 0 && i < nc - 1 ? (x(i + 1) - x(i)) / 2 : wx;
      Real sum = 0, b = static_cast<Real>(q[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] / 1000.0);
      auto link = [&](double width, double distance, long jn, long in) {
        const Real c = static_cast<Real>(t * width / distance);
        sum += c;
        if (head(jn, in) >= 0.0f) at(k, node(jn, in)) = c;
        else b -= static_cast<Real>(-head(jn, in)) * c;
      };
      if (i > 0) link(wy, x(i) - x(i - 1), j, i - 1);
      if (i < nc - 1) link(wy, x(i + 1) - x(i), j, i + 1);
      if (j > 0) link(wb, y(j, i) - y(j - 1, i), j - 1, i);
      if (j < nr - 1) link(wx, y(j + 1, i) - y(j, i), j + 1, i);
      at(k, k) = -sum;
      rhs[static_cast<std::size_t>(k)] = b;
    }
  }
  for (long p = 0; p < n; ++p) {
    for (long r = p + 1; r <= std::min(n - 1, p + band); ++r) {
      if (at(r, p) == 0) continue;
      const Real f = -at(r, p) / at(p, p);
      rhs[static_cast<std::size_t>(r)] += f * rhs[static_cast<std::size_t>(p)];
      for (long l = p + 1; l <= std::min(n - 1, p + band); ++l) at(r, l) += f * at(p, l);
    }
  }
  std::vector<Real> h(static_cast<std::size_t>(n));
  for (long p = n - 1; p >= 0; --p) {
    Real s = rhs[static_cast<std::size_t>(p)];
    for (long l = p + 1; l <= std::min(n - 1, p + band); ++l) s -= at(p, l) * h[static_cast<std::size_t>(l)];
    h[static_cast<std::size_t>(p)] = s / at(p, p);
  }
  std::vector<std::vector<double>> out(static_cast<std::size_t>(nr), std::vector<double>(static_cast<std::size_t>(nc)));
  for (long j = 0; j < nr; ++j) {
    for (long i = 0; i < nc; ++i) out[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] = h[static_cast<std::size_t>(node(j, i))];
  }
  return out;
}

std::vector<std::vector<double>> magnitudes(const std::vector<std::vector<float>>& h) {
  std::vector<std::vector<double>> m;
  for (const auto& row : h) {
    m.emplace_back();
    for (float v : row) m.back().push_back(std::fabs(v));
  }
  return m;
}

// Largest difference of node values between the mirror images about x = 50 of a mesh
// whose columns are mirrored.
double mirror_gap(const Arb2& a, const std::vector<std::vector<double>>& h) {
  double gap = 0;
  const std::size_t nc = a.x.size();
  for (const auto& row : h) {
    for (std::size_t i = 0; i < nc; ++i) gap = std::max(gap, std::fabs(row[i] - row[nc - 1 - i]));
  }
  return gap;
}

// Largest difference between the first and the last row.
double row_gap(const std::vector<std::vector<double>>& h) {
  double gap = 0;
  for (std::size_t i = 0; i < h.front().size(); ++i) gap = std::max(gap, std::fabs(h.front()[i] - h.back()[i]));
  return gap;
}

double largest_difference(const std::vector<std::vector<double>>& p, const std::vector<std::vector<double>>& q) {
  double d = 0;
  for (std::size_t j = 0; j < p.size(); ++j) {
    for (std::size_t i = 0; i < p[j].size(); ++i) d = std::max(d, std::fabs(p[j][i] - q[j][i]));
  }
  return d;
}

// The heads row by row (top row first), for a failure message.
std::string table(const Arb2& a, const std::vector<std::vector<double>>& h) {
  std::ostringstream s;
  s.precision(7);
  s << "x:";
  for (float v : a.x) s << ' ' << v;
  for (std::size_t j = h.size(); j-- > 0;) {
    s << "\ny " << a.y[j][0] << ':';
    for (double v : h[j]) s << ' ' << v;
  }
  return s.str();
}

// Integral of node values v along a line of nodes a .. b with coordinates c: half the
// interval to each neighbour inside the line.
double integral(const std::vector<double>& v, const std::vector<double>& c, std::size_t a, std::size_t b) {
  double s = v[a] * (c[a + 1] - c[a]) / 2 + v[b] * (c[b] - c[b - 1]) / 2;
  for (std::size_t k = a + 1; k < b; ++k) s += v[k] * (c[k + 1] - c[k - 1]) / 2;
  return s;
}

// The balance -P1 - P2 + P3 + P4 of the box between columns c1, c2 and rows j1, j2 from
// node flows (x 1000) taken as central differences of the heads h with transmissivity t;
// the box lies inside the mesh.
double box_balance(const Arb2& a, const std::vector<std::vector<double>>& h, double t, std::size_t c1, std::size_t c2,
                   std::size_t j1, std::size_t j2) {
  auto qx = [&](std::size_t j, std::size_t i) { return 1000 * t * (h[j][i - 1] - h[j][i + 1]) / (a.x[i + 1] - a.x[i - 1]); };
  auto qy = [&](std::size_t j, std::size_t i) { return 1000 * t * (h[j - 1][i] - h[j + 1][i]) / (a.y[j + 1][i] - a.y[j - 1][i]); };
  auto along_column = [&](std::size_t c) {
    std::vector<double> v, y;
    for (std::size_t j = 0; j < h.size(); ++j) v.push_back(j >= j1 && j <= j2 ? qx(j, c) : 0.0), y.push_back(a.y[j][c]);
    return integral(v, y, j1, j2);
  };
  auto along_row = [&](std::size_t j) {
    std::vector<double> v, x;
    for (std::size_t i = 0; i < a.x.size(); ++i) v.push_back(i >= c1 && i <= c2 ? qy(j, i) : 0.0), x.push_back(a.x[i]);
    return integral(v, x, c1, c2);
  };
  return -along_column(c1) - along_row(j1) + along_column(c2) + along_row(j2);
}

std::string number(double v) {
  std::ostringstream s;
  s.precision(4);
  s << v;
  return s.str();
}

bool mirrored(const std::vector<float>& x) {
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (std::fabs(x[i] + x[x.size() - 1 - i] - 100.0f) > 1e-4f) return false;
  }
  return true;
}

// The well between two fixed lines at depth 2 (a source of 2 at (50, 5) in a balance box).
// The last row couples to the row below over half the interval to its right only, while
// the first row couples upwards over the node's full width: the equations themselves are
// neither mirror-symmetric about x = 50 on the graded columns nor symmetric between the
// first and the last row. The program solves exactly these equations; with the full width
// in the last row the same mesh gives mirror-symmetric heads.
TEST_F(RunTest, WellHeadsAreThoseOfTheHalfWidthLastRow) {
  well_strip();
  run();
  ASSERT_EQ(aqvocm.STATE, 0);
  const Arb2 a = arb2();
  ASSERT_GT(a.y.size(), 2u);
  ASSERT_TRUE(mirrored(a.x)) << "the columns are mirrored about x = 50";
  std::vector<std::vector<float>> q(a.y.size(), std::vector<float>(a.x.size(), 0.0f));
  long sources = 0;
  for (std::size_t j = 0; j < a.y.size(); ++j) {
    for (std::size_t i = 0; i < a.x.size(); ++i) {
      if (a.code[j][i] % 1000 == 601 || a.code[j][i] / 1000 == 601) q[j][i] = 2.0f, ++sources;
    }
  }
  ASSERT_EQ(sources, 1);
  const auto computed = magnitudes(a.heads);
  const auto half = reference<double>(a, 0.016f, q, LastRowBelow::HalfRight);
  const auto full = reference<double>(a, 0.016f, q, LastRowBelow::FullWidth);
  EXPECT_LT(largest_difference(computed, half), 2e-5) << "computed\n"
                                                        << table(a, computed) << "\nequations\n"
                                                        << table(a, half);
  // The asymmetry is the equations': the computed heads show it as the equations give it.
  EXPECT_GT(row_gap(half), 1e-3);
  EXPECT_NEAR(row_gap(computed), row_gap(half), 2e-5);
  EXPECT_NEAR(mirror_gap(a, computed), mirror_gap(a, half), 2e-5);
  // With the full width below, the same mesh is mirror-symmetric within 1e-5 m.
  EXPECT_LT(mirror_gap(a, full), 1e-5) << table(a, full);
  EXPECT_LT(row_gap(full), 1e-5) << table(a, full);
  EXPECT_GT(largest_difference(half, full), 1e-3);
  // The box balance of the central-difference flows: the program's, the equations' and the
  // full-width equations'.
  const std::size_t c1 = static_cast<std::size_t>(a.column_of(40)), c2 = static_cast<std::size_t>(a.column_of(60));
  std::size_t j1 = 0, j2 = 0;
  for (std::size_t j = 0; j < a.y.size(); ++j) {
    if (a.y[j][c1] == 2.0f) j1 = j;
    if (a.y[j][c1] == 8.0f) j2 = j;
  }
  ASSERT_LT(j1, j2);
  std::vector<std::vector<double>> fx, fy;
  for (std::size_t j = 0; j < a.y.size(); ++j) {
    fx.emplace_back(a.flow_x[j].begin(), a.flow_x[j].end());
    fy.emplace_back(a.flow_y[j].begin(), a.flow_y[j].end());
  }
  std::vector<double> yc;
  for (std::size_t j = 0; j < a.y.size(); ++j) yc.push_back(a.y[j][c1]);
  std::vector<double> xr(a.x.begin(), a.x.end());
  auto column = [](const std::vector<std::vector<double>>& g, std::size_t c) {
    std::vector<double> v;
    for (const auto& r : g) v.push_back(r[c]);
    return v;
  };
  const double program = -integral(column(fx, c1), yc, j1, j2) - integral(fy[j1], xr, c1, c2) +
                         integral(column(fx, c2), yc, j1, j2) + integral(fy[j2], xr, c1, c2);
  const double equations = box_balance(a, half, 0.016, c1, c2, j1, j2);
  const double symmetric = box_balance(a, full, 0.016, c1, c2, j1, j2);
  EXPECT_NEAR(program, equations, 1e-4);
  // The coupling moves the balance by less than 1 %; what separates it from -2 is the
  // central difference across the uneven columns beside the box lines and the trapezoid
  // sums, on both forms of the equations alike.
  EXPECT_NEAR(symmetric, equations, 0.01);
  EXPECT_GT(std::fabs(symmetric + 2.0), 0.1);
  RecordProperty("balance_program", number(program));
  RecordProperty("balance_full_width", number(symmetric));
  RecordProperty("mirror_gap", number(mirror_gap(a, computed)));
  RecordProperty("row_gap", number(row_gap(computed)));
  RecordProperty("largest_difference", number(largest_difference(computed, half)));
}

// The confined strip's equations on the generated mesh: solved in double the heads are the
// straight line 1 + (x - 10) / 40 to 1e-9; the same elimination in single precision departs
// from it by about as much as the program does (a few units in the last place of 2).
TEST_F(RunTest, StripLineIsExactInDoubleAndRoundedInSingle) {
  confined_strip();
  run();
  ASSERT_EQ(aqvocm.STATE, 0);
  const Arb2 a = arb2();
  const std::vector<std::vector<float>> q(a.y.size(), std::vector<float>(a.x.size(), 0.0f));
  const auto exact = reference<double>(a, 0.016f, q, LastRowBelow::HalfRight);
  const auto single = reference<float>(a, 0.016f, q, LastRowBelow::HalfRight);
  const auto computed = magnitudes(a.heads);
  double worst_exact = 0, worst_single = 0, worst_computed = 0;
  for (std::size_t j = 0; j < a.y.size(); ++j) {
    for (std::size_t i = 0; i < a.x.size(); ++i) {
      const double x = a.x[i];
      const double line = x < 10 ? 1 : x > 90 ? 3 : 1 + (x - 10) / 40;
      worst_exact = std::max(worst_exact, std::fabs(exact[j][i] - line) / line);
      worst_single = std::max(worst_single, std::fabs(single[j][i] - line) / line);
      worst_computed = std::max(worst_computed, std::fabs(computed[j][i] - line) / line);
    }
  }
  EXPECT_LT(worst_exact, 1e-9);
  EXPECT_GT(worst_single, 2.0 * std::numeric_limits<float>::epsilon()) << "single precision rounds";
  EXPECT_LT(worst_computed, 4.0 * std::max(worst_single, static_cast<double>(std::numeric_limits<float>::epsilon())))
      << "computed " << worst_computed << ", single " << worst_single;
  RecordProperty("relative_error_computed", number(worst_computed));
  RecordProperty("relative_error_single", number(worst_single));
}

}  // namespace
}  // namespace aqvo2run
