// The out-of-core solver on the confined strip scaled to a 101 x 101 grid (10,201
// equations, half band 101) in both backings of its work files, beside LAPACK's banded
// solver and a plain in-memory banded elimination of the same system. Each run prints
// the largest difference of the solutions from the out-of-core solver's; BM_Ratio prints
// the solver's and dgbsv's times side by side with their ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "groundwater/aqvo2/aqvo2.h"
#include "groundwater/aqvo2/assembly.h"
#include "groundwater/aqvo2/grid.h"
#include "groundwater/aqvo2/record_store.h"
#include "incl/aqvo2_work.h"
#include "incl/aqvocm.h"
#include "incl/paracm.h"
#include "legacy/boxes.h"

#ifdef TES_HAVE_LAPACK
extern "C" void dgbsv_(const int* n, const int* kl, const int* ku, const int* nrhs, double* ab, const int* ldab,
                       int* ipiv, double* b, const int* ldb, int* info);
#endif

namespace {

using tes::aqvocm;

constexpr int kLines = 101;
constexpr float kSpacing = 10.0f;

// The strip of the confined test, 1000 x 1000 m: heads 1 and 3 on the columns x = 100
// and x = 900, value b 4, one layer 0 to 20 m.
void strip_model() {
  aqvocm = tes::Aqvocm{};
  tes::aqvo2work = tes::Aqvo2work{};
  tes::paracm.MSGANS = 0;
  tes::paracm.PRGTIT = "";
  for (int k = 1; k <= tes::kElementKinds; ++k) aqvocm.KSW(k) = tes::kNo;
  const float w = kSpacing * (kLines - 1);
  aqvocm.NB = 4;
  const float bx[4] = {0, w, w, 0}, by[4] = {0, 0, w, w};
  for (int b = 1; b <= 4; ++b) {
    aqvocm.BX(b) = bx[b - 1];
    aqvocm.BY(b) = by[b - 1];
    aqvocm.HT(b, 0) = 0;
    aqvocm.HT(b, 1) = 20;
    aqvocm.BVA(b) = 4;
    aqvocm.BVB(b) = 4;
  }
  aqvocm.NL = 1;
  aqvocm.LK(1) = 1;
  aqvocm.LS(1) = 0.2f;
  aqvocm.NT = 2;
  aqvocm.TRI1(1) = 1, aqvocm.TRI2(1) = 2, aqvocm.TRI3(1) = 3;
  aqvocm.TRI1(2) = 1, aqvocm.TRI2(2) = 3, aqvocm.TRI3(2) = 4;
  aqvocm.IANF = 1;
  aqvocm.KIND = tes::kSteady;
  aqvocm.KOPT = 1;
  aqvocm.KSW(8) = tes::kYes;
  aqvocm.KCNT(8) = 2;
  const float left[6] = {100, 0, 100, w, 1, 1}, right[6] = {900, 0, 900, w, 3, 3};
  for (int c = 1; c <= 6; ++c) aqvocm.ET8(1, c) = left[c - 1], aqvocm.ET8(2, c) = right[c - 1];
  aqvocm.NX = kLines - 1;
  aqvocm.NY = kLines - 1;
  for (long i = 1; i <= kLines; ++i) {
    aqvocm.XC(i) = kSpacing * static_cast<float>(i - 1);
    for (long j = 1; j <= kLines; ++j) {
      tes::node_y(j, i) = kSpacing * static_cast<float>(j - 1);
      tes::node_code(j, i) = aqvocm.XC(i) == 100.0f ? 801 : aqvocm.XC(i) == 900.0f ? 802 : 0;
    }
  }
}

std::filesystem::path work_folder() {
  auto p = std::filesystem::temp_directory_path() / "tes_bench_sb7500";
  std::filesystem::create_directories(p);
  return p;
}

void open_stores(tes::StoreBacking backing) {
  const auto folder = work_folder();
  tes::aqvo_rnd.open(backing, 4, (folder / "aqvo.rnd").string(), 4 * kLines);
  tes::aqvo_lgl.open(backing, 9, (folder / "aqvo.lgl").string(), 8 * (kLines - 1) + 24);
}

void close_stores() {
  tes::aqvo_rnd.close();
  tes::aqvo_lgl.close();
  std::filesystem::remove_all(work_folder());
}

bool prepare(tes::StoreBacking backing) {
  strip_model();
  open_stores(backing);
  tes::Raummo();
  if (aqvocm.STATE != 0) return false;
  tes::Sb200();
  tes::Sb7000();
  return aqvocm.STATE == 0;
}

// The assembled equations as a dense band: a(n, m) for |n - m| <= kLines, and the rights.
struct Band {
  long neq = static_cast<long>(kLines) * kLines;
  long h = kLines;  // half band
  std::vector<double> rows;  // (2h + 1) per equation, position m - n + h
  std::vector<double> rhs;
  std::vector<bool> active;
};

Band read_band() {
  Band b;
  b.rows.assign(static_cast<std::size_t>(b.neq * (2 * b.h + 1)), 0.0);
  b.rhs.assign(static_cast<std::size_t>(b.neq), 0.0);
  b.active.assign(static_cast<std::size_t>(b.neq), true);
  std::vector<float> eq(static_cast<std::size_t>(tes::eq_length()));
  for (long n = 1; n <= b.neq; ++n) {
    tes::aqvo_lgl.read(n, eq.data(), eq.size());
    double* r = &b.rows[static_cast<std::size_t>((n - 1) * (2 * b.h + 1))];
    if (eq[static_cast<std::size_t>(tes::eq_flag() - 1)] == tes::kInactiveFlag) {
      b.active[static_cast<std::size_t>(n - 1)] = false;
      r[b.h] = 1.0;  // an identity row keeps the system regular
      b.rhs[static_cast<std::size_t>(n - 1)] = tes::kInactiveX;
      continue;
    }
    for (long k = 1; k <= 2 * b.h + 1; ++k) r[k - 1] = eq[static_cast<std::size_t>(k - 1)];
    b.rhs[static_cast<std::size_t>(n - 1)] = eq[static_cast<std::size_t>(tes::eq_rhs() - 1)];
  }
  return b;
}

// Plain banded Gaussian elimination without pivoting, in memory, in double.
std::vector<double> plain_banded(Band b) {
  const long w = 2 * b.h + 1;
  auto a = [&](long n, long m) -> double& { return b.rows[static_cast<std::size_t>((n - 1) * w + (m - n + b.h))]; };
  for (long n = 1; n < b.neq; ++n) {
    const long last = std::min(n + b.h, b.neq);
    for (long m = n + 1; m <= last; ++m) {
      const double f = a(m, n) / a(n, n);
      if (f == 0.0) continue;
      for (long l = n + 1; l <= last; ++l) a(m, l) -= f * a(n, l);
      b.rhs[static_cast<std::size_t>(m - 1)] -= f * b.rhs[static_cast<std::size_t>(n - 1)];
    }
  }
  std::vector<double> x(static_cast<std::size_t>(b.neq));
  for (long n = b.neq; n >= 1; --n) {
    double s = b.rhs[static_cast<std::size_t>(n - 1)];
    for (long l = n + 1; l <= std::min(n + b.h, b.neq); ++l) s -= a(n, l) * x[static_cast<std::size_t>(l - 1)];
    x[static_cast<std::size_t>(n - 1)] = s / a(n, n);
  }
  return x;
}

#ifdef TES_HAVE_LAPACK
std::vector<double> lapack_banded(const Band& b) {
  const int n = static_cast<int>(b.neq), kl = static_cast<int>(b.h), ku = static_cast<int>(b.h), nrhs = 1;
  const int ldab = 2 * kl + ku + 1;
  std::vector<double> ab(static_cast<std::size_t>(ldab) * static_cast<std::size_t>(n), 0.0);
  const long w = 2 * b.h + 1;
  for (long row = 1; row <= b.neq; ++row) {
    for (long m = std::max(1L, row - b.h); m <= std::min(b.neq, row + b.h); ++m) {
      // Column-major band storage: ab(kl + ku + 1 + row - m, m).
      const long r = kl + ku + row - m;
      ab[static_cast<std::size_t>((m - 1) * ldab + r)] = b.rows[static_cast<std::size_t>((row - 1) * w + (m - row + b.h))];
    }
  }
  std::vector<double> x = b.rhs;
  std::vector<int> ipiv(static_cast<std::size_t>(n));
  int info = 0;
  dgbsv_(&n, &kl, &ku, &nrhs, ab.data(), &ldab, ipiv.data(), x.data(), &n, &info);
  return x;
}
#endif

double largest_difference(const Band& b, const std::vector<double>& x) {
  double d = 0.0;
  for (long n = 1; n <= b.neq; ++n) {
    if (!b.active[static_cast<std::size_t>(n - 1)]) continue;
    d = std::max(d, std::fabs(x[static_cast<std::size_t>(n - 1)] - tes::aqvo2work.X(n)));
  }
  return d;
}

void BM_Sb7500(benchmark::State& state, tes::StoreBacking backing) {
  tes::BoxRecorder boxes;
  if (!prepare(backing)) {
    state.SkipWithError("the strip does not assemble");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    tes::Sb7000();
    state.ResumeTiming();
    tes::Sb7500();
    benchmark::DoNotOptimize(tes::aqvo2work.X.data());
  }
  state.counters["equations"] = static_cast<double>(kLines) * kLines;
  state.counters["state"] = aqvocm.STATE;
  close_stores();
}
BENCHMARK_CAPTURE(BM_Sb7500, memory, tes::StoreBacking::Memory)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sb7500, file, tes::StoreBacking::File)->Unit(benchmark::kMillisecond);

using Solver = std::vector<double> (*)(const Band&);

void BM_Reference(benchmark::State& state, Solver solve) {
  tes::BoxRecorder boxes;
  if (!prepare(tes::StoreBacking::Memory)) {
    state.SkipWithError("the strip does not assemble");
    return;
  }
  const Band band = read_band();
  tes::Sb7500();
  std::vector<double> x;
  for (auto _ : state) {
    x = solve(band);
    benchmark::DoNotOptimize(x.data());
  }
  state.counters["max_difference"] = largest_difference(band, x);
  close_stores();
}

std::vector<double> plain(const Band& b) { return plain_banded(b); }
BENCHMARK_CAPTURE(BM_Reference, plain_banded, plain)->Unit(benchmark::kMillisecond);
#ifdef TES_HAVE_LAPACK
BENCHMARK_CAPTURE(BM_Reference, dgbsv, lapack_banded)->Unit(benchmark::kMillisecond);

// Milliseconds that `step` takes.
template <class Step>
double time_ms(Step step) {
  const auto t0 = std::chrono::steady_clock::now();
  step();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The out-of-core solver against dgbsv on the same system, side by side in one run: the
// median times of both backings and of dgbsv, their ratios (target: memory backing within
// 1.2 x dgbsv) and the largest difference of the solutions. The rounds of the solver and
// of dgbsv alternate, so that a load of the machine weighs on both alike.
void BM_Ratio(benchmark::State& state) {
  constexpr int kRounds = 7;
  tes::BoxRecorder boxes;
  for (auto _ : state) {
    std::vector<double> memory, file, lapack;
    std::vector<double> x;
    for (tes::StoreBacking backing : {tes::StoreBacking::Memory, tes::StoreBacking::File}) {
      if (!prepare(backing)) {
        state.SkipWithError("the strip does not assemble");
        return;
      }
      const Band band = read_band();
      for (int r = 0; r < kRounds; ++r) {
        tes::Sb7000();
        (backing == tes::StoreBacking::Memory ? memory : file).push_back(time_ms([] { tes::Sb7500(); }));
        lapack.push_back(time_ms([&] { x = lapack_banded(band); }));
      }
      if (backing == tes::StoreBacking::Memory) state.counters["max_difference"] = largest_difference(band, x);
      close_stores();
    }
    const double dgbsv = median(lapack);
    state.counters["sb7500_memory_ms"] = median(memory);
    state.counters["sb7500_file_ms"] = median(file);
    state.counters["dgbsv_ms"] = dgbsv;
    state.counters["ratio_memory"] = median(memory) / dgbsv;
    state.counters["ratio_file"] = median(file) / dgbsv;
  }
}
BENCHMARK(BM_Ratio)->Iterations(1)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
