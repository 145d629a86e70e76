// Result arrays of any content through the steel schedule: it ends, keeps every write inside
// the arrays' room, and hands back counts that describe what it wrote.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/frame/schedule.h"
#include "foundation/frame/word_files.h"
#include "framework/project/openan.h"
#include "framework/project/pfadx.h"
#include "incl/boka_inc.h"
#include "incl/tes_pos.h"

namespace {

// A scratch installation whose work folder holds FU2; removed when the fuzzer ends.
struct Work {
  // The process id in the folder name keeps fuzzers running side by side out of each other's work
  // files.
  std::filesystem::path home = "/tmp/fuzz-funb49-" + std::to_string(::getpid());
  Work() {
    const auto p1w = home / "drives/c/TESSARO/P1W";
    std::filesystem::create_directories(p1w);
    setenv("TESSARO_HOME", home.c_str(), 1);
    // The folders must exist by now, since changing into a missing folder throws.
    std::filesystem::current_path(p1w);
    tes::Pfads(4, 14, "\\TESSARO\\P1W\\");
    tes::tes_pos.stap_read = 1;
  }
  ~Work() {
    std::error_code ec;
    // The error code overload reports failure without throwing, which a destructor must not let
    // escape.
    std::filesystem::remove_all(home, ec);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Work work;
  if (size < 4) return 0;
  std::int32_t status = 0;
  tes::Lib44n0();
  tes::Lib44nn(1, 0, tes::kScheduleUnit, 4, status, 3, "FU2");
  std::int32_t cs = 0;
  // The unit is closed before the status is looked at, so a failed input leaves no unit open for
  // the next one.
  tes::Closan(tes::kScheduleUnit, cs);
  if (status != 0) return 0;
  // Four leading bytes steer the run: record length 10 or 8, BGV(18) from 0 to 5, BV(44), and the
  // count of FU4 records wanted. The rest become reals for FU5, FU4 and FU6, in that order.
  const std::int32_t record_words = data[0] & 1 ? 10 : 8;
  tes::CalcRecord bgv;
  bgv(18) = static_cast<float>(data[1] % 6);
  tes::boka.BV.fill(0.0f);
  tes::boka.BV(2) = 1.0f;
  tes::boka.BV(44) = data[2] & 1 ? 1.0f : 0.0f;
  std::vector<float> words((size - 4) / 4);
  if (!words.empty()) std::memcpy(words.data(), data + 4, 4 * words.size());
  std::vector<float> fu4(640, 0.0f), fu5(32, 0.0f), fu6(501, 0.0f);
  std::size_t k = 0;
  for (std::size_t i = 0; i < fu5.size() && k < words.size(); ++i) fu5[i] = words[k++];
  std::size_t n4 = 0;
  // Running out of words can stop this inside a record: with 42 words and data[3] = 2, FU5 takes
  // 32 and n4 ends at 10, not 16.
  for (; n4 < static_cast<std::size_t>(data[3]) * 8 && n4 < fu4.size() && k < words.size(); ++n4) fu4[n4] = words[k++];
  for (std::size_t i = 0; i < fu6.size() && k < words.size(); ++i) fu6[i] = words[k++];
  tes::boka.BV(3) = static_cast<float>(n4);
  std::int32_t c4 = static_cast<std::int32_t>(n4) + 1, c5 = 1, c6 = 1;
  status = 0;
  const tes::ResultLimit lim = tes::FUNB49(status, 0, tes::boka.BV, bgv, c4, c5, c6, fu4, fu5, fu6, record_words);
  if (lim == tes::ResultLimit::none) {
    // Counters are one-based and point at the next free word, so a full FU4 of 640 words gives
    // 641.
    if (c4 < 1 || c4 > 641 || (c4 - 1) % 8 != 0) __builtin_trap();
    if (tes::boka.BV(3) != static_cast<float>(c4 - 1)) __builtin_trap();
    if (c6 < 1 || c6 > 501) __builtin_trap();
    if (c5 != 1 && (c5 < 3 || c5 > 33)) __builtin_trap();
  }
  return 0;
}
