// The mesh generation at the column and row limit, a run that stops at the limit with
// texts 483-484, and the triangulation of 50 boreholes.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "groundwater/mesh/mesh.h"
#include "incl/aqvocm.h"
#include "legacy/boxes.h"
#include "limit_model.h"

namespace {

using gwbench::boreholes;
using gwbench::limit_model;
using tes::aqvocm;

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
