// The stored form of a new multi-part position, built by hand from the record's layout:
// the data bytes and the framed file of 2,030 bytes.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace zlt2_test {

inline void put32(std::vector<std::uint8_t>& b, std::size_t off, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[off + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}
inline void put_real(std::vector<std::uint8_t>& b, std::size_t off, float v) {
  std::uint32_t u = 0;
  std::memcpy(&u, &v, 4);
  put32(b, off, u);
}
inline std::size_t int_word(int w) { return 4 * static_cast<std::size_t>(w - 1); }
inline std::size_t real_word(int w) { return 400 + 4 * static_cast<std::size_t>(w - 1); }
inline std::size_t text_pos(int p) { return 599 + static_cast<std::size_t>(p); }
// PartStress(k, c).
inline std::size_t stress(int k, int c) { return 800 + 4 * static_cast<std::size_t>(16 * (c - 1) + k - 1); }

// The data bytes of a new position with grade 3 (E 10000, E-perp 300, G 500) for all three
// parts and the five captions given.
inline std::vector<std::uint8_t> golden_data(const std::array<std::string_view, 5>& captions) {
  std::vector<std::uint8_t> b(1996, 0);
  const std::pair<int, std::uint32_t> words[] = {
      {1, 3},  {2, 3},  {3, 3},  {4, 1},  {5, 1},  {11, 2}, {12, 2}, {13, 2}, {14, 2}, {19, 2}, {20, 2},
      {21, 1}, {23, 1}, {26, 2}, {27, 2}, {28, 2}, {29, 1}, {30, 1}, {31, 1}, {32, 2}, {33, 2}, {34, 2}, {35, 1}};
  for (const auto& [w, v] : words) put32(b, int_word(w), v);
  put_real(b, real_word(1), 1.0f);
  for (int p = 0; p < 3; ++p) {
    put_real(b, real_word(2 + p), 10000.0f);
    put_real(b, real_word(5 + p), 500.0f);
    put_real(b, real_word(18 + p), 333.33334f);
    put_real(b, real_word(21 + p), 300.0f);
  }
  put_real(b, real_word(36), 18.0f);
  put_real(b, real_word(37), 35.0f);
  std::memset(b.data() + 600, ' ', 200);
  std::memcpy(b.data() + text_pos(84), "18 x  35  ", 10);
  b[text_pos(94)] = 'X';
  const int at[5] = {106, 112, 119, 132, 157};
  for (std::size_t i = 0; i < 5; ++i) std::memcpy(b.data() + text_pos(at[i]), captions[i].data(), captions[i].size());
  std::memcpy(b.data() + text_pos(183), "S10 S10 S10 ", 12);
  const float grade3[8] = {10.0f, 8.5f, 0.05f, 8.5f, 2.0f, 0.9f, 0.9f, 1.0f};
  for (int c = 2; c <= 4; ++c)
    for (int k = 1; k <= 8; ++k) put_real(b, stress(k, c), grade3[k - 1]);
  std::memset(b.data() + 1056, ' ', 250);  // names of H
  std::memset(b.data() + 1526, ' ', 250);  // names of HZ
  return b;
}

// The file: the mark 0x4B, fifteen full blocks [0x81, 128 bytes, 0x81], the last block
// [0x4C, 76 bytes, 0x4C] and the end mark 0x82.
inline std::vector<std::uint8_t> framed(const std::vector<std::uint8_t>& data) {
  std::vector<std::uint8_t> f{0x4B};
  std::size_t i = 0;
  for (; data.size() - i > 128; i += 128) {
    f.push_back(0x81);
    f.insert(f.end(), data.begin() + static_cast<long>(i), data.begin() + static_cast<long>(i + 128));
    f.push_back(0x81);
  }
  const auto last = static_cast<std::uint8_t>(data.size() - i);
  f.push_back(last);
  f.insert(f.end(), data.begin() + static_cast<long>(i), data.end());
  f.push_back(last);
  f.push_back(0x82);
  return f;
}

// File offset of data byte d.
inline std::size_t file_offset(std::size_t d) { return 2 + 130 * (d / 128) + d % 128; }

inline std::vector<std::uint8_t> file_bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

inline void write_bytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& b) {
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<long>(b.size()));
}

}  // namespace zlt2_test
