// The job blocks of the detailing program from a fuzzer's input: each block takes the next
// bytes as far as they reach, the rest of it 0.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "incl/bokbew.h"
#include "incl/bokgeo.h"
#include "incl/fundih.h"

namespace b3fuzz {

// Fills a block from the input, as far as it reaches; the rest 0.
template <typename Block>
void fill(Block& b, const std::uint8_t*& data, std::size_t& size) {
  b = Block{};
  const std::size_t n = std::min(size, sizeof(Block));
  std::memcpy(static_cast<void*>(&b), data, n);
  data += n;
  size -= n;
}

// The three job blocks in their order: fundih (JOBI, JOBR), bokgeo (GEO), bokbew (PLR,
// PLC, PLI, PSR, PSC).
inline void fill_job(const std::uint8_t*& data, std::size_t& size) {
  fill(tes::fundih, data, size);
  fill(tes::bokgeo, data, size);
  fill(tes::bokbew, data, size);
}

}  // namespace b3fuzz
