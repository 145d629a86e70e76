// Timing of word access through the one record buffer: a result file written and read word
// by word, and two units alternating, which costs a record write and read per switch.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "foundation/frame/word_files.h"
#include "framework/project/openan.h"
#include "framework/project/pfadx.h"

namespace {

// The benchmarks run in a scratch folder that is the work folder (path slot 4).
struct Folder {
  Folder() {
    char tmpl[] = "/tmp/foundation-bench-XXXXXX";
    if (!mkdtemp(tmpl)) std::abort();
    dir = tmpl;
    old = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    tes::Pfads(4, 0, "");
  }
  ~Folder() {
    std::filesystem::current_path(old);
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir, old;
};

void open_words(std::int32_t unit, std::string_view name, std::int32_t words) {
  std::int32_t status = 0;
  tes::Lib44nn(1, words, unit, 4, status, static_cast<std::int32_t>(name.size()), name);
  tes::Openan(unit, status, static_cast<std::int32_t>(name.size()), name, tes::kOpenUnknown, tes::kFormUnformatted,
              tes::kAccessDirect, 80, 4);
  tes::Lib44n0();
}

void BM_ResultFileWords(benchmark::State& state) {
  static Folder folder;
  open_words(12, "ARB10", 1500);
  float v = 0;
  for (auto _ : state) {
    tes::lib44.pos(12) = 1;
    for (int k = 1; k <= 1500; ++k) tes::Lib44nw(12, static_cast<float>(k));
    tes::lib44.pos(12) = 1;
    for (int k = 1; k <= 1500; ++k) tes::Lib44n(12, v);
    benchmark::DoNotOptimize(v);
  }
  std::int32_t status = 0;
  tes::close_word_unit(12, status);
  state.SetItemsProcessed(state.iterations() * 3000);
}
BENCHMARK(BM_ResultFileWords);

void BM_TwoUnitsAlternating(benchmark::State& state) {
  static Folder folder;
  open_words(10, "ARB1", 300);
  open_words(11, "ARB2", 300);
  float v = 0;
  for (auto _ : state) {
    tes::lib44.pos(10) = 1;
    tes::lib44.pos(11) = 1;
    for (int k = 1; k <= 300; ++k) {
      tes::Lib44n(10, v);
      tes::Lib44nw(11, v + 1.0f);
    }
    benchmark::DoNotOptimize(v);
  }
  std::int32_t status = 0;
  tes::close_word_unit(10, status);
  tes::close_word_unit(11, status);
  state.SetItemsProcessed(state.iterations() * 600);
}
BENCHMARK(BM_TwoUnitsAlternating);

}  // namespace
