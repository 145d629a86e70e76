// The mesh generation at the column and row limit, a run that stops at the limit with
// texts 483-484, and the triangulation of 50 boreholes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>

#include "groundwater/mesh/mesh.h"
#include "incl/aqvocm.h"
#include "legacy/boxes.h"

namespace {

using tes::aqvocm;

void boreholes(int nb, unsigned seed, float w, float h) {
  aqvocm = tes::Aqvocm{};
  for (int k = 1; k <= tes::kElementKinds; ++k) aqvocm.KSW(k) = tes::kNo;
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> ux(0, w), uy(0, h);
  aqvocm.NB = nb;
  // The four corners first, the rest inside.
  const float corners[4][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
  for (int b = 1; b <= nb; ++b) {
    aqvocm.BX(b) = b <= 4 ? corners[b - 1][0] : ux(rng);
    aqvocm.BY(b) = b <= 4 ? corners[b - 1][1] : uy(rng);
  }
}

// 14 boreholes and `points` fixed-height points along a diagonal; 13 points give a mesh
// of 100 columns and 97 rows, 20 points pass the column limit.
void limit_model(int points) {
  boreholes(14, 7, 1000, 1000);
  aqvocm.KSW(9) = tes::kYes;
  aqvocm.KCNT(9) = points;
  for (int n = 1; n <= points; ++n) {
    aqvocm.ET9(n, 1) = 30.f + 47.f * static_cast<float>(n);
    aqvocm.ET9(n, 2) = 40.f + 45.5f * static_cast<float>(n);
  }
}

void run_mesh() {
  aqvocm.STATE = 0;
  std::int32_t mode = tes::kMeshSilent;
  tes::Netzgn(mode);
}

void BM_NetzgnAtTheLimit(benchmark::State& state) {
  tes::BoxRecorder boxes;
  limit_model(13);
  run_mesh();
  if (aqvocm.STATE != 0 || aqvocm.NX < 95 || aqvocm.NY < 95) {
    state.SkipWithError("the model does not reach 95 columns and rows");
    return;
  }
  state.counters["columns"] = aqvocm.NX + 1;
  state.counters["rows"] = aqvocm.NY + 1;
  for (auto _ : state) {
    run_mesh();
    benchmark::DoNotOptimize(aqvocm.YN.data());
  }
}
BENCHMARK(BM_NetzgnAtTheLimit);

void BM_NetzgnStopsAtTheLimit(benchmark::State& state) {
  tes::BoxRecorder boxes;
  limit_model(20);
  run_mesh();
  const auto& calls = boxes.calls();
  if (aqvocm.STATE != tes::kMeshErrLimit || calls.empty() || calls.back().first != 483 || calls.back().last != 484) {
    state.SkipWithError("the model does not stop with texts 483-484");
    return;
  }
  for (auto _ : state) {
    run_mesh();
    benchmark::DoNotOptimize(aqvocm.YN.data());
  }
}
BENCHMARK(BM_NetzgnStopsAtTheLimit);

void BM_Gendrk50(benchmark::State& state) {
  boreholes(50, 11, 1000, 800);
  for (auto _ : state) {
    tes::Gendrk();
    benchmark::DoNotOptimize(aqvocm.NT);
  }
  state.counters["triangles"] = aqvocm.NT;
}
BENCHMARK(BM_Gendrk50);

}  // namespace
