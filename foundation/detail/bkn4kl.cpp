// BKN4KL: the nine drawing-option check boxes of the placement editor's panel.
#include <string_view>

#include "foundation/detail/bkn4_options.h"
#include "foundation/detail/boka3.h"
#include "framework/screen/masks.h"
#include "framework/screen/screen.h"

namespace tes {

std::int32_t bkn4_toggle(std::int32_t& options, std::int32_t bit, std::int32_t& cleared) {
  cleared = 0;
  const bool set = (options & bit) != 0;
  // The test runs before the flip, so a refusal leaves the word untouched: with 256 set alone,
  // toggling 256 returns -15, while from 768 it leaves 512.
  if (set && (bit == 256 || bit == 512) && (options & (256 | 512)) == bit) return -15;
  options ^= bit;
  if (!set && (bit == 32 || bit == 64)) {
    const std::int32_t other = bit == 32 ? 64 : 32;
    // Only a bit that has just been set displaces its partner: 32 toggled with 64 passes through
    // 96 and ends as 64, with cleared = 32.
    if ((options & other) != 0) {
      options &= ~other;
      cleared = other;
    }
  }
  return 0;
}

void BKN4KL(std::int32_t options, std::int32_t column, std::int32_t row0) {
  std::int32_t row = row0 + 3;
  for (const Bkn4Option& o : kBkn4Options) {
    const rt::Chars<80> caption = msktxt(o.panel_text);
    Lmknop(column + 1, row++, 12, caption.view().substr(0, 12), o.panel_hot, (options & o.bit) != 0 ? 1 : 0);
  }
}

}  // namespace tes
