// The drawing option bits of the placement editor's panel and of the options dialog, and the
// rules both keep: 32 and 64 exclude each other, 256 and 512 are never both clear.
#pragma once

#include <array>
#include <cstdint>

namespace tes {

struct Bkn4Option {
  std::int32_t bit;
  std::int32_t panel_text;   // caption: text of mask 41 of BOKARECH.MSK
  std::int32_t panel_hot;    // its hotkey position
  std::int32_t dialog_text;  // caption: text of mask 150 of fdmt_ein.msk
  std::int32_t dialog_column;
  std::int32_t dialog_width;
  std::int32_t dialog_hot;
};

// In the order the boxes are drawn and tested.
inline constexpr std::array<Bkn4Option, 9> kBkn4Options = {{
    {2, 11, 2, 2, 4, 9, 2},
    {4, 12, 10, 3, 13, 8, 7},
    {8, 13, 10, 4, 21, 8, 7},
    {16, 14, 2, 5, 29, 8, 2},
    {128, 19, 3, 8, 37, 9, 3},
    {32, 15, 7, 6, 46, 8, 7},
    {64, 16, 7, 7, 54, 8, 7},
    {256, 20, 2, 9, 62, 7, 4},
    {512, 21, 6, 10, 69, 8, 4},
}};

// The bit inverted in `options` under the two rules: setting 32 clears 64 and setting 64
// clears 32 (`cleared` then names the bit cleared, else 0); clearing the only one of 256 and
// 512 that is set changes nothing and returns -15. Returns 0 otherwise.
std::int32_t bkn4_toggle(std::int32_t& options, std::int32_t bit, std::int32_t& cleared);

}  // namespace tes
