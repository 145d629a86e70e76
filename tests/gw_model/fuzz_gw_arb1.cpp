// Framed files of any content through the groundwater model reader: it never reaches past
// an array, and a model it takes writes and reads back to the same records.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "groundwater/model/gw_model.h"
#include "rt/framing.h"

namespace {

rt::Status read(tes::Aqvocm& m, std::span<const std::uint8_t> file) {
  rt::framing::Reader reader(file);
  return tes::arb1_read_model(m, [&](std::vector<std::uint8_t>& r) { return reader.next(r); });
}

std::vector<std::uint8_t> frame(const std::vector<tes::Arb1Record>& recs) {
  std::vector<std::uint8_t> out{rt::framing::kFileMark};
  for (const tes::Arb1Record& r : recs) rt::framing::append_blocks(r.bytes, out);
  out.push_back(rt::framing::kEndOfData);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto m = std::make_unique<tes::Aqvocm>();
  if (!read(*m, std::span<const std::uint8_t>(data, size)).ok()) return 0;
  if (m->NB < 0 || m->NB > 50 || m->NL < 0 || m->NL > 10 || m->NT < 0 || m->NT > 100 || m->NZ < 0 ||
      m->NZ > 100 || m->NSECT < 0 || m->NSECT > 10) {
    __builtin_trap();
  }
  std::vector<tes::Arb1Record> first;
  if (!tes::arb1_records(*m, first).ok()) __builtin_trap();
  const std::vector<std::uint8_t> again = frame(first);
  auto m2 = std::make_unique<tes::Aqvocm>();
  if (!read(*m2, again).ok()) __builtin_trap();
  std::vector<tes::Arb1Record> second;
  if (!tes::arb1_records(*m2, second).ok()) __builtin_trap();
  if (frame(second) != again) __builtin_trap();
  return 0;
}
