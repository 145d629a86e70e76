// Reset of the open list, and the item drawing the list routines share.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "framework/screen/list_util.h"
#include "framework/screen/lists.h"
#include "framework/screen/screen.h"
#include "incl/maske.h"
#include "incl/mpull.h"
#include "incl/mskcom.h"

namespace tes {

namespace lists {

std::int32_t value_code(std::int32_t item) {
  if (!valid(item)) return 0;
  if (mskcom.text_field != 0) {
    const float v = mpull.item_value[at(item)];
    // Codes are whole numbers (column x 100 + length); anything else marks nothing.
    if (!std::isfinite(v) || v < 0.0f || v > 9999.0f) return 0;
    return static_cast<std::int32_t>(v);
  }
  return mpull.item_state[at(item)];
}

void draw_item(std::int32_t item, bool pressed) {
  if (!valid(item) || mpull.item_width <= 0) return;
  const std::size_t k = at(item);
  const std::int32_t width = std::min<std::int32_t>(mpull.item_width, 50);
  const std::string_view caption = mpull.item_text[k].view().substr(0, static_cast<std::size_t>(width));
  Lmknop(mpull.item_col[k], mpull.item_row[k], width, caption, 0, pressed ? 1 : 0);
  Lmknos(item, pressed ? 0 : 1);
}

void frame_item(std::int32_t item, std::int32_t slot) {
  if (!valid(item)) return;
  Lmeumr(mpull.item_row[at(item)], mpull.item_col[at(item)], mpull.item_width, slot, 1);
}

void point_at(std::int32_t item) {
  if (!valid(item)) return;
  maske.cursor_row = mpull.item_row[at(item)];
  maske.cursor_col = mpull.item_col[at(item)];
}

void point_at_field() {
  maske.cursor_row = mskcom.field_row;
  maske.cursor_col = mskcom.field_col;
}

void set_highlight(std::int32_t item) {
  const std::int32_t old = mpull.highlighted;
  if (old != item && valid(old) && mpull.open_flag != 0) draw_item(old, false);
  if (!enabled(item)) {
    mpull.highlighted = 0;
    return;
  }
  mpull.highlighted = item;
  mskcom.hl_value = mpull.item_value[at(item)];
  if (mpull.open_flag != 0) draw_item(item, true);
}

void sync_check_bits(std::int32_t mode) {
  const std::int32_t n = shown();
  if (n <= 0) return;
  Lmpge1(mode, mpull.first_entry, std::span<std::int32_t>(mpull.item_state.data(), static_cast<std::size_t>(n)),
         n);
}

}  // namespace lists

void Lmpull() {
  if (mpull.kind != kNoList) {
    // The states of a check list outlive the reset as bits.
    if (mpull.kind == kCheckList) lists::sync_check_bits(1);
    mskcom.hl_value = 0.0f;
    mpull.scrolling = 0;
    mpull.total_entries = 0;
    mpull.list_state = kListClosed;
    for (std::size_t k = 0; k < static_cast<std::size_t>(kListItems); ++k) {
      mpull.item_disabled[k] = 0;
      mpull.item_value[k] = 0.0f;
      mpull.value_text[k].blank();
      if (mskcom.text_field == 0) mpull.item_state[k] = 0;
    }
    mpull.first_entry = 1;
  }
  mpull.yes_no = 0;
  mpull.kind = kNoList;
  mpull.positions_given = 0;
  mpull.help_no = 0;
  mpull.help2 = 0;
  mpull.load_lookup = 0;
  mpull.further[0] = 0;
  mpull.further[1] = 0;
  if (mpull.further[2] > 1) mpull.further[2] = 1;
  mpull.lookup_state.blank();
  maske.lookup_mask = {255, 255, 255, 255};
}

}  // namespace tes
