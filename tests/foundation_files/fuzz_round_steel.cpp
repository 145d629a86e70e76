// Round-steel list files of any content: a record the reader takes is written back unchanged,
// and every list it takes holds at most 40 bars of rising diameters above 0.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "foundation/frame/round_steel.h"
#include "rt/framing.h"

namespace {

template <long M>
void check(std::span<const std::uint8_t> record) {
  auto image = std::make_unique<tes::RoundSteelFile<M>>();
  if (!tes::list_image<M>(record, *image)) return;
  if (tes::list_record(*image) != std::vector<std::uint8_t>(record.begin(), record.end())) __builtin_trap();
  if (image->count < 0 || image->count > M) __builtin_trap();
  for (long s = 1; s <= M; ++s) {
    if (image->n(s) > tes::kRoundSteelBars) __builtin_trap();
    for (long j = 1; j <= image->n(s); ++j) {
      if (!(image->value1(s, j) > 0.0f) || (j > 1 && image->value1(s, j) < image->value1(s, j - 1))) __builtin_trap();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rt::framing::Reader reader(std::span<const std::uint8_t>(data, size));
  std::vector<std::uint8_t> rec;
  if (!reader.next(rec).ok()) return 0;
  check<tes::kListSlots1>(rec);
  check<tes::kListSlots2>(rec);
  return 0;
}
