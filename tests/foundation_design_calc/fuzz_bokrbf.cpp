// Result arrays of any content: the capacity check either names a limit or lets the
// conversion fill the job's tables with placements naming its positions.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "foundation/frame/conversion.h"
#include "incl/bokbew.h"
#include "incl/fundih.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  tes::fundih = tes::Fundih{};
  tes::bokbew = tes::Bokbew{};
  tes::fundih.JOBI(60) = data[0] % 24;
  tes::fundih.JOBI(61) = data[1] % 53;
  // The rest as reals, dealt out to FU5 (32), FU4 (640) and FU6 (501) in turn.
  std::vector<float> words((size - 2) / 4);
  if (!words.empty()) std::memcpy(words.data(), data + 2, 4 * words.size());
  std::vector<float> fu4, fu5, fu6;
  for (std::size_t k = 0; k < words.size(); ++k) {
    if (fu5.size() < 32) {
      fu5.push_back(words[k]);
    } else if (fu4.size() < 640) {
      fu4.push_back(words[k]);
    } else if (fu6.size() < 501) {
      fu6.push_back(words[k]);
    }
  }
  if (tes::bokrbf_check(fu4, fu5, fu6) != tes::ResultLimit::none) return 0;
  tes::Bokrbf(fu4, fu5, fu6);
  const std::int32_t m = tes::fundih.JOBI(60);
  for (long i = 1; i <= tes::fundih.JOBI(61); ++i) {
    const int p = tes::bokbew.PLC(i, 1);
    if (p < 1 || p > m) __builtin_trap();
    if (tes::bokbew.PLI(i) < 0 || tes::bokbew.PLI(i) > 360) __builtin_trap();
  }
  for (long p = 1; p <= m; ++p) {
    if (tes::bokbew.PSC(p, 1) == 13 && tes::bokbew.PSC(p, 2) > 13) __builtin_trap();
  }
  return 0;
}
