// Check-list states as bits, 8 per byte, entry 1 in the most significant bit of byte 1.
#include <cstddef>
#include <cstdint>
#include <span>

#include "framework/screen/lists.h"
#include "incl/mpull.h"

namespace tes {

void Lmpge1(std::int32_t mode, std::int32_t first, std::span<std::int32_t> states, std::int32_t count) {
  if (mpull.kind != kCheckList) return;
  const auto n = static_cast<std::int32_t>(std::min<std::size_t>(states.size(), static_cast<std::size_t>(std::max(count, 0))));
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::int32_t b = first + i - 1;
    if (b < 1 || b > kCheckEntries) continue;
    const std::int32_t byte = (b - 1) / 8 + 1;
    const std::int32_t pos = b - 8 * (byte - 1);
    const auto bit = static_cast<std::uint8_t>(128 >> (pos - 1));
    std::uint8_t& cell = mpull.check_bits[static_cast<std::size_t>(byte - 1)];
    std::int32_t& state = states[static_cast<std::size_t>(i - 1)];
    if (mode == 1) {
      cell = static_cast<std::uint8_t>(state != 0 ? (cell | bit) : (cell & ~bit));
    } else if (mode == 2) {
      state = (cell & bit) != 0 ? 1 : 0;
    }
  }
}

void Lmpged(std::int32_t mode, std::int32_t selector, std::span<std::int32_t> states, std::int32_t count) {
  if (selector != 2) return;
  if (mpull.reentry != 0 && mpull.reentry != 1000) return;
  const std::int32_t kind = mpull.kind;
  mpull.kind = kCheckList;
  if (mode == 1) {
    const std::int32_t bytes = std::min((std::max(count, 1) - 1) / 8 + 1, kCheckEntries / 8);
    for (std::int32_t k = 0; k < bytes; ++k) mpull.check_bits[static_cast<std::size_t>(k)] = 0;
    Lmpge1(1, 1, states, count);
  } else {
    Lmpge1(2, 1, states, count);
  }
  mpull.kind = kind;
}

}  // namespace tes
