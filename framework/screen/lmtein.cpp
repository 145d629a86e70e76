// Hotkey and click test of one mask button.
#include <cstdint>
#include <string_view>

#include "framework/screen/screen.h"
#include "incl/maske.h"

namespace tes {

namespace {
// Character of key code n at position n (1..50); "." marks codes without a character.
// Code page 850: position 11 is the sharp s (0xE1).
constexpr std::string_view kKeyLayout =
    "1234567890\xE1....QWERTYUIOP....ASDFGHJKL.....ZXCVBNM";
}  // namespace

void Lmtein(std::int32_t column, std::int32_t row, std::int32_t length, std::string_view text,
            std::int32_t hot_pos, std::int32_t& key_code, std::int32_t mode, std::int32_t value,
            std::int32_t& hit) {
  hit = 0;
  key_code = 4;
  if (mode == 1) {
    if (value == 1) Lmknop(column, row, length, text, hot_pos, 0);
    return;
  }
  if (maske.key_code >= 2) {
    const std::int32_t pos = maske.key_code < 120 ? maske.key_code : maske.key_code - 119;
    if (pos < 1 || pos > static_cast<std::int32_t>(kKeyLayout.size())) return;
    if (hot_pos < 1 || hot_pos > static_cast<std::int32_t>(text.size())) return;
    const char layout = kKeyLayout[static_cast<std::size_t>(pos - 1)];
    if (layout == '.') return;
    char c = text[static_cast<std::size_t>(hot_pos - 1)];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c == layout) {
      hit = 1;
      maske.cursor_row = maske.hot_row;
      maske.cursor_col = maske.hot_col;
      maske.key_code = -1;
    }
    return;
  }
  if (maske.mask_state >= kMaskJump && maske.cursor_row == row && maske.cursor_col >= column &&
      maske.cursor_col <= column + length - 1 && maske.key_code != -1) {
    hit = value;
  }
}

}  // namespace tes
