// The out-of-core banded solver against a dense double-precision solution of the same
// system, and its edge cases: zero pivot, zero last diagonal, all nodes prescribed, the
// sign of the largest change, negative solutions, the coupling diagnostic.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "groundwater/aqvo2/assembly.h"

namespace aqvo2test {
namespace {

using tes::aqvocm;

// A system of (nx + 1)(ny + 1) equations; row n holds positions 1 .. 2nx + 6.
struct System {
  long nx, ny;
  long neq() const { return (nx + 1) * (ny + 1); }
  long length() const { return 2 * nx + 6; }
  std::vector<std::vector<float>> rows;  // rows[n - 1][position - 1]
  std::vector<float> heads;              // block 28 before the solution

  System(long nx_, long ny_) : nx(nx_), ny(ny_) {
    rows.assign(static_cast<std::size_t>(neq()), std::vector<float>(static_cast<std::size_t>(length()), 0.0f));
    heads.assign(static_cast<std::size_t>(neq()), 1.0f);
  }
  float& a(long n, long m) { return rows[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(m - n + nx + 1)]; }
  float& rhs(long n) { return rows[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(2 * nx + 4)]; }
  float& flag(long n) { return rows[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(2 * nx + 5)]; }
  bool active(long n) const { return rows[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(2 * nx + 5)] == 0.0f; }
  void deactivate(long n) {
    std::fill(rows[static_cast<std::size_t>(n - 1)].begin(), rows[static_cast<std::size_t>(n - 1)].end(), 0.0f);
    flag(n) = tes::kInactiveFlag;
    heads[static_cast<std::size_t>(n - 1)] = -2.5f;
  }
};

class SolverTest : public CoreTest {
 protected:
  // Writes the mesh, blocks 1, 28 and 29 and the equation rows; then solves.
  void solve(const System& s, tes::StoreBacking backing = tes::StoreBacking::Memory) {
    std::vector<float> xs, ys;
    for (long i = 0; i <= s.nx; ++i) xs.push_back(static_cast<float>(i));
    for (long j = 0; j <= s.ny; ++j) ys.push_back(static_cast<float>(j));
    set_mesh(xs, ys);
    open_stores(backing);
    const long nc = s.nx + 1;
    for (long j = 1; j <= s.ny + 1; ++j) {
      std::vector<float> y(static_cast<std::size_t>(nc), static_cast<float>(j - 1));
      std::vector<std::int32_t> c(static_cast<std::size_t>(nc), 0);
      tes::write_block_row(tes::kBlockNodeY, j, y.data());
      tes::aqvo_rnd.write_words(tes::block_record(tes::kBlockCodes, j), c.data(), c.size());
      tes::write_block_row(tes::kBlockHeads, j, s.heads.data() + (j - 1) * nc);
    }
    for (long n = 1; n <= s.neq(); ++n) {
      tes::aqvo_lgl.write(n, s.rows[static_cast<std::size_t>(n - 1)].data(), static_cast<std::size_t>(s.length()));
    }
    aqvocm.SUMCHG = 7.0f;
    aqvocm.MAXCHG = 7.0f;
    tes::Sb7500();
  }
};

// Dense Gaussian elimination with partial pivoting in double over the active equations.
std::vector<double> dense_solution(System& s) {
  std::vector<long> idx;
  for (long n = 1; n <= s.neq(); ++n) {
    if (s.active(n)) idx.push_back(n);
  }
  const std::size_t k = idx.size();
  std::vector<std::vector<double>> m(k, std::vector<double>(k + 1, 0.0));
  for (std::size_t r = 0; r < k; ++r) {
    for (std::size_t c = 0; c < k; ++c) {
      if (std::labs(idx[c] - idx[r]) <= s.nx + 1) m[r][c] = s.a(idx[r], idx[c]);
    }
    m[r][k] = s.rhs(idx[r]);
  }
  for (std::size_t p = 0; p < k; ++p) {
    std::size_t best = p;
    for (std::size_t r = p + 1; r < k; ++r) {
      if (std::fabs(m[r][p]) > std::fabs(m[best][p])) best = r;
    }
    std::swap(m[p], m[best]);
    for (std::size_t r = p + 1; r < k; ++r) {
      const double f = m[r][p] / m[p][p];
      for (std::size_t c = p; c <= k; ++c) m[r][c] -= f * m[p][c];
    }
  }
  std::vector<double> x(static_cast<std::size_t>(s.neq()), tes::kInactiveX);
  for (std::size_t p = k; p-- > 0;) {
    double v = m[p][k];
    for (std::size_t c = p + 1; c < k; ++c) v -= m[p][c] * x[static_cast<std::size_t>(idx[c] - 1)];
    x[static_cast<std::size_t>(idx[p] - 1)] = v / m[p][p];
  }
  return x;
}

// A random diagonally dominant banded system (negative diagonal as the assembly gives)
// with inactive rows whose unknowns no active row couples to; a share `zeros` of the
// couplings is exactly 0, the others fill the band.
System random_system(std::mt19937& rng, long nx, double zeros = 0.0) {
  std::uniform_real_distribution<float> coef(-1.0f, 1.0f), value(0.5f, 20.0f);
  std::uniform_real_distribution<double> share(0.0, 1.0);
  std::uniform_int_distribution<int> rows(1, 5);
  System s(nx, rows(rng));
  for (long n = 1; n <= s.neq(); ++n) {
    if (n % 7 == 3 || (nx % 3 == 0 && n == s.neq())) s.deactivate(n);
  }
  std::vector<double> truth(static_cast<std::size_t>(s.neq()));
  for (auto& t : truth) t = value(rng);
  for (long n = 1; n <= s.neq(); ++n) {
    if (!s.active(n)) continue;
    double off = 0.0;
    for (long m = std::max(1L, n - nx - 1); m <= std::min(s.neq(), n + nx + 1); ++m) {
      if (m == n || !s.active(m)) continue;
      s.a(n, m) = zeros > 0.0 && share(rng) < zeros ? 0.0f : coef(rng);
      off += std::fabs(s.a(n, m));
    }
    s.a(n, n) = static_cast<float>(-(off + 0.5 + coef(rng) * 0.25));
    double r = 0.0;
    for (long m = std::max(1L, n - nx - 1); m <= std::min(s.neq(), n + nx + 1); ++m) {
      if (s.active(m)) r += static_cast<double>(s.a(n, m)) * truth[static_cast<std::size_t>(m - 1)];
    }
    s.rhs(n) = static_cast<float>(r);
  }
  return s;
}

// Random diagonally dominant banded systems (full band) against the dense solution.
TEST_F(SolverTest, MatchesADenseSolution) {
  std::mt19937 rng(20261227);
  for (long nx = 1; nx <= 20; ++nx) {
    for (tes::StoreBacking backing : {tes::StoreBacking::File, tes::StoreBacking::Memory}) {
      System s = random_system(rng, nx);
      const std::vector<double> ref = dense_solution(s);
      solve(s, backing);
      ASSERT_EQ(aqvocm.STATE, 0) << "nx " << nx;
      for (long n = 1; n <= s.neq(); ++n) {
        const double x = tes::aqvo2work.X(n), e = ref[static_cast<std::size_t>(n - 1)];
        if (!s.active(n)) {
          EXPECT_EQ(x, tes::kInactiveX);
          continue;
        }
        EXPECT_NEAR(x, e, 1e-4 * std::fabs(e)) << "nx " << nx << " equation " << n;
      }
      // Block 28: the solution on active nodes, the prescribed values kept.
      const std::vector<float> h = block(tes::kBlockHeads);
      for (long n = 1; n <= s.neq(); ++n) {
        const float expect = s.active(n) ? tes::aqvo2work.X(n) : -2.5f;
        EXPECT_EQ(h[static_cast<std::size_t>(n - 1)], expect) << n;
      }
    }
  }
}

// The elimination and back substitution one value at a time in the solver's own
// arithmetic (each sum in double, stored in single precision; zero coefficients of the
// pivot row skipped), on the whole system in memory.
std::vector<float> one_value_at_a_time(System s) {
  const long nx = s.nx, neq = s.neq();
  for (long n = 1; n < neq; ++n) {
    if (!s.active(n)) {
      std::fill(s.rows[static_cast<std::size_t>(n - 1)].begin(), s.rows[static_cast<std::size_t>(n - 1)].end() - 1, 0.0f);
      continue;
    }
    const long last = std::min(n + nx + 1, neq);
    for (long m = n + 1; m <= last; ++m) {
      if (!s.active(m)) continue;
      const float f = static_cast<float>(-static_cast<double>(s.a(m, n)) / s.a(n, n));
      s.rhs(m) = static_cast<float>(static_cast<double>(s.rhs(m)) + static_cast<double>(f) * s.rhs(n));
      for (long l = n + 1; l <= last; ++l) {
        if (s.a(n, l) == 0.0f) continue;
        s.a(m, l) = static_cast<float>(static_cast<double>(s.a(m, l)) + static_cast<double>(s.a(n, l)) * f);
      }
    }
  }
  std::vector<float> x(static_cast<std::size_t>(neq) + 1, 0.0f);
  for (long n = neq; n >= 1; --n) {
    for (long l = n + 1; l <= std::min(n + nx + 1, neq); ++l) {
      s.rhs(n) = static_cast<float>(static_cast<double>(s.rhs(n)) - static_cast<double>(s.a(n, l)) * x[static_cast<std::size_t>(l)]);
    }
    x[static_cast<std::size_t>(n)] =
        s.active(n) ? static_cast<float>(static_cast<double>(s.rhs(n)) / s.a(n, n)) : tes::kInactiveX;
  }
  return x;
}

// However the solver groups its row updates, every value comes out with the same bits as
// in one value at a time: bands of 2 to 22 values, with zeros the update skips.
TEST_F(SolverTest, GivesTheBitsOfOneValueAtATime) {
  std::mt19937 rng(271227);
  for (long nx = 1; nx <= 21; ++nx) {
    for (double zeros : {0.0, 0.3}) {
      System s = random_system(rng, nx, zeros);
      const std::vector<float> x = one_value_at_a_time(s);
      solve(s);
      ASSERT_EQ(aqvocm.STATE, 0) << "nx " << nx;
      for (long n = 1; n <= s.neq(); ++n) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(tes::aqvo2work.X(n)), std::bit_cast<std::uint32_t>(x[static_cast<std::size_t>(n)]))
            << "nx " << nx << " zeros " << zeros << " equation " << n;
      }
    }
  }
}

// A diagonal system: X(n) = values[n].
System diagonal(long nx, long ny, const std::vector<float>& values) {
  System s(nx, ny);
  for (long n = 1; n <= s.neq(); ++n) {
    s.a(n, n) = -1.0f;
    s.rhs(n) = -values[static_cast<std::size_t>(n - 1)];
  }
  return s;
}

TEST_F(SolverTest, ZeroPivotAndZeroDiagonalLeaveTheHeads) {
  struct Case {
    const char* why;
    long zero;      // equation with a zero diagonal
    bool couple;    // an active equation below it within the band
  } cases[] = {
      {"zero pivot met while eliminating the equation below", 1, true},
      {"zero diagonal without an active equation below", 2, false},
      {"zero last diagonal, written without a test", 4, false},
  };
  for (const Case& c : cases) {
    System s = diagonal(1, 1, {1, 2, 3, 4});
    for (long n = 1; n <= 4; ++n) s.heads[static_cast<std::size_t>(n - 1)] = 0.5f * static_cast<float>(n);
    s.a(c.zero, c.zero) = 0.0f;
    if (c.couple) s.a(c.zero + 1, c.zero) = 0.5f;
    if (!c.couple && c.zero == 2) {
      s.deactivate(3);
      s.deactivate(4);
    }
    solve(s);
    EXPECT_EQ(aqvocm.STATE, tes::kStateFailed) << c.why;
    EXPECT_EQ(block(tes::kBlockHeads), s.heads) << c.why;
    EXPECT_EQ(aqvocm.SUMCHG, 7.0f) << c.why;
  }
}

TEST_F(SolverTest, MeasuresOfTheNewHeads) {
  struct Case {
    const char* why;
    std::vector<float> solution, old;
    std::vector<bool> prescribed;
    std::vector<float> heads;  // block 28 afterwards
    float sum, max;
  } cases[] = {
      {"all prescribed: nothing changes", {1, 1, 1, 1}, {-1, -2, -3, -4}, {true, true, true, true},
       {-1, -2, -3, -4}, 0.0f, 0.0f},
      {"equal magnitudes: the first in row order stays", {1.25f, 0.75f, 1, 1}, {1, 1, 1, 1}, {false, false, false, false},
       {1.25f, 0.75f, 1, 1}, 0.125f, -0.25f},
      {"equal magnitudes, the fall first", {0.75f, 1.25f, 1, 1}, {1, 1, 1, 1}, {false, false, false, false},
       {0.75f, 1.25f, 1, 1}, 0.125f, 0.25f},
      {"a negative solution is stored as 0", {-0.5f, 1, 1, 2}, {1, 1, 1, -2}, {false, false, false, true},
       {0, 1, 1, -2}, 0.25f, 1.0f},
  };
  for (const Case& c : cases) {
    System s = diagonal(1, 1, c.solution);
    s.heads = c.old;
    for (long n = 1; n <= 4; ++n) {
      if (c.prescribed[static_cast<std::size_t>(n - 1)]) {
        s.deactivate(n);
        s.heads[static_cast<std::size_t>(n - 1)] = c.old[static_cast<std::size_t>(n - 1)];
      }
    }
    solve(s);
    EXPECT_EQ(aqvocm.STATE, 0) << c.why;
    EXPECT_EQ(block(tes::kBlockHeads), c.heads) << c.why;
    EXPECT_EQ(aqvocm.SUMCHG, c.sum) << c.why;
    EXPECT_EQ(aqvocm.MAXCHG, c.max) << c.why;
  }
}

// An active equation with a coefficient at an inactive unknown: the diagnostic names the
// inactive equation on standard output, and the solution goes on.
TEST_F(SolverTest, CouplingToAnInactiveEquationIsReported) {
  System s = diagonal(1, 1, {1, 2, 3, 4});
  s.deactivate(3);
  s.a(2, 3) = 0.25f;
  testing::internal::CaptureStdout();
  solve(s);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(aqvocm.STATE, 0);
  EXPECT_NE(out.find("sb7500 Fehler"), std::string::npos) << out;
  EXPECT_NE(out.find(" 3"), std::string::npos) << out;
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  // Equation 2 took -999 times its coefficient into its right-hand side.
  EXPECT_FLOAT_EQ(tes::aqvo2work.X(2), (-2.0f + 0.25f * 999.0f) / -1.0f);
}

}  // namespace
}  // namespace aqvo2test

namespace aqvo2test {
namespace {

// Text 603 and the remaining count show for active pivots 10, 20, ... only: a zero pivot
// at equation 11 stops the solver before the progress box changes again.
TEST_F(SolverTest, ProgressOfTheActivePivots) {
  set_text(603, "Noch zu rechnen:");
  for (bool tenth_active : {true, false}) {
    tes::Winclr(8, 0);
    System s = diagonal(2, 3, std::vector<float>(12, 1.0f));
    s.a(11, 11) = 0.0f;
    s.a(12, 11) = 0.5f;
    if (!tenth_active) s.deactivate(10);
    solve(s);
    ASSERT_EQ(aqvocm.STATE, tes::kStateFailed);
    int found = 0;
    for (int r = 1; r <= 25; ++r) {
      const std::string line = row(r);
      const std::size_t at = line.find("Noch zu rechnen:");
      if (at == std::string::npos) continue;
      ++found;
      EXPECT_EQ(at + 1, 32u) << "text 603 at column 32";
      EXPECT_EQ(line.substr(47, 5), "    2") << "the count at column 48: " << line;
    }
    EXPECT_EQ(found, tenth_active ? 1 : 0);
  }
}

}  // namespace
}  // namespace aqvo2test
