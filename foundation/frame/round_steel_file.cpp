// The record of a round-steel list file: its fields in file order, and the read faults.
#include <bit>
#include <cstring>
#include <memory>

#include "foundation/frame/round_steel.h"

namespace tes {

static_assert(std::endian::native == std::endian::little, "the list fields are copied little-endian");
static_assert(sizeof(rt::Chars<12>) == 12 && sizeof(rt::Chars<16>) == 16);

namespace {

// Calls visit(pointer, bytes) for every field of the record in file order; every field is one
// contiguous array (the bar tables slot by slot within each bar).
template <class Image, class Visit>
void each_list_field(Image& f, Visit&& visit) {
  constexpr std::size_t M = static_cast<std::size_t>(std::remove_const_t<Image>::slots);
  constexpr std::size_t bars = M * static_cast<std::size_t>(kRoundSteelBars);
  visit(f.name1.data(), 16 * M);
  visit(f.name2.data(), 16 * M);
  visit(f.code.data(), 4 * M);
  visit(f.barname.data(), 12 * bars);
  visit(f.value1.data(), 4 * bars);
  visit(f.value2.data(), 4 * bars);
  visit(f.value3.data(), 4 * bars);
  visit(f.n.data(), 4 * M);
  visit(&f.count, 4);
  visit(f.extra.data(), 4 * M);
}

// The read faults of a decoded image: a bar count above 40, a list count outside 0..M, a
// diameter or area not above 0, or falling diameters.
template <long M>
bool list_faults(const RoundSteelFile<M>& f) {
  if (f.count < 0 || f.count > M) return true;
  for (long s = 1; s <= M; ++s) {
    if (f.n(s) > kRoundSteelBars) return true;
    for (long j = 1; j <= f.n(s); ++j) {
      if (!(f.value1(s, j) > 0.0f) || !(f.value2(s, j) > 0.0f)) return true;
      if (j > 1 && f.value1(s, j) < f.value1(s, j - 1)) return true;
    }
  }
  return false;
}

}  // namespace

template <long M>
std::vector<std::uint8_t> list_record(const RoundSteelFile<M>& image) {
  std::vector<std::uint8_t> out;
  out.reserve(RoundSteelFile<M>::record_bytes);
  each_list_field(image, [&](const void* p, std::size_t n) {
    const auto* b = static_cast<const std::uint8_t*>(p);
    out.insert(out.end(), b, b + n);
  });
  return out;
}

template <long M>
bool list_image(std::span<const std::uint8_t> record, RoundSteelFile<M>& image) {
  if (record.size() != RoundSteelFile<M>::record_bytes) return false;
  auto read = std::make_unique<RoundSteelFile<M>>();
  std::size_t at = 0;
  each_list_field(*read, [&](void* p, std::size_t n) {
    std::memcpy(p, record.data() + at, n);
    at += n;
  });
  if (list_faults(*read)) return false;
  image = *read;
  return true;
}

template std::vector<std::uint8_t> list_record(const RoundSteelFile1&);
template std::vector<std::uint8_t> list_record(const RoundSteelFile2&);
template bool list_image(std::span<const std::uint8_t>, RoundSteelFile1&);
template bool list_image(std::span<const std::uint8_t>, RoundSteelFile2&);

}  // namespace tes
