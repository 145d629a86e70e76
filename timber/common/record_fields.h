// Little-endian stores and loads of a record's fields (words, reals, texts and arrays of
// them) and the reader of a work file that must hold exactly one record of a given size.
// The timber records' field lists (arb1_fields.h, timber/zlt2/arb1_zlt2_fields.h) walk them.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "rt/chars.h"
#include "timber/common/arb1_record.h"  // Arb1Status

namespace tes::arb1_detail {

// Bytes a field takes in the file.
inline std::size_t field_bytes(const std::int32_t&) { return 4; }
inline std::size_t field_bytes(const float&) { return 4; }
template <std::size_t N>
std::size_t field_bytes(const rt::Chars<N>&) { return N; }
template <class T, std::size_t N>
std::size_t field_bytes(const std::array<T, N>& a) { return N * field_bytes(a[0]); }

// Little-endian stores and loads.
inline void put(std::uint8_t* p, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(u >> (8 * i));
}
inline void put(std::uint8_t* p, float v) { put(p, std::bit_cast<std::int32_t>(v)); }
template <std::size_t N>
void put(std::uint8_t* p, const rt::Chars<N>& t) { std::memcpy(p, t.data(), N); }
template <class T, std::size_t N>
void put(std::uint8_t* p, const std::array<T, N>& a) {
  const std::size_t step = field_bytes(a[0]);
  for (std::size_t i = 0; i < N; ++i) put(p + i * step, a[i]);
}

inline void get(const std::uint8_t* p, std::int32_t& v) {
  std::uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(p[i]) << (8 * i);
  v = static_cast<std::int32_t>(u);
}
inline void get(const std::uint8_t* p, float& v) {
  std::int32_t w = 0;
  get(p, w);
  v = std::bit_cast<float>(w);
}
template <std::size_t N>
void get(const std::uint8_t* p, rt::Chars<N>& t) { std::memcpy(t.data(), p, N); }
template <class T, std::size_t N>
void get(const std::uint8_t* p, std::array<T, N>& a) {
  const std::size_t step = field_bytes(a[0]);
  for (std::size_t i = 0; i < N; ++i) get(p + i * step, a[i]);
}

// Reads the one record of `size` bytes from an open unformatted sequential unit into
// `bytes`: ARB1_OK only when the file holds exactly that record and ends properly after it.
Arb1Status read_one_record(int unit, std::size_t size, std::vector<std::uint8_t>& bytes);

}  // namespace tes::arb1_detail
