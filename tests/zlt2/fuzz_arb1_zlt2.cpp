// Framed ARB1 files of any content: the multi-part record reader accepts only one
// 1,996-byte record, and every byte of it is kept.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "rt/framing.h"
#include "timber/zlt2/arb1_zlt2_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rt::framing::Reader reader(std::span<const std::uint8_t>(data, size));
  std::vector<std::uint8_t> rec;
  if (!reader.next(rec).ok()) return 0;
  tes::Arb1Zlt2 r;
  r.SectionType = -7;
  const tes::Arb1Status s = tes::arb1_zlt2_decode(rec, r);
  if ((s == tes::ARB1_OK) != (rec.size() == tes::kArb1Zlt2Bytes)) __builtin_trap();
  if (s != tes::ARB1_OK && r.SectionType != -7) __builtin_trap();
  if (s == tes::ARB1_OK) {
    const auto again = tes::arb1_zlt2_encode(r);
    if (!std::equal(again.begin(), again.end(), rec.begin())) __builtin_trap();
  }
  return 0;
}
