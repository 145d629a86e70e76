// Drawing the field being edited (internal helper of the field editors).
//
// The field is the one `mskcom` describes; colours are palette slots. A field whose row
// lies outside the screen is not drawn.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "framework/screen/lists.h"
#include "framework/screen/screen.h"
#include "incl/mpull.h"
#include "incl/maske.h"
#include "incl/mskcom.h"

namespace tes {

inline bool field_visible(std::int32_t row) { return row >= 1 && row <= 25; }

// The result of the field being edited when jump mode leaves it: 4 (next field), or 5 (page
// back) for the status-line field at row 25, column 76, so that a page loop waiting there
// goes back instead of round again.
inline std::int32_t jump_result() { return mskcom.field_row == 25 && mskcom.field_col == 76 ? 5 : 4; }

// Characters first..first + n - 1 of the field (1-based) in slots fg on bg.
inline void field_part(std::string_view text, std::int32_t first, std::int32_t n, std::int32_t fg,
                       std::int32_t bg) {
  const std::int32_t row = mskcom.field_row;
  const std::int32_t column = mskcom.field_col + first - 1;
  if (!field_visible(row) || column < 1 || column > 80 || n <= 0) return;
  const std::size_t from = static_cast<std::size_t>(first - 1);
  if (from >= text.size()) return;
  n = std::min({n, 81 - column, static_cast<std::int32_t>(text.size() - from)});
  Lmseti(row, column, text.substr(from, static_cast<std::size_t>(n)), n, slot_colour(fg), slot_colour(bg));
}

// The whole field of `length` characters.
inline void field_show(std::string_view text, std::int32_t length, std::int32_t fg, std::int32_t bg) {
  field_part(text, 1, length, fg, bg);
}

// Any text at a cell position in slots fg on bg (nothing outside the screen).
inline void text_show(std::int32_t row, std::int32_t column, std::string_view text, std::int32_t length,
                      std::int32_t fg, std::int32_t bg) {
  if (!field_visible(row) || column < 1 || column > 80 || length <= 0) return;
  const std::int32_t n = std::min({length, 81 - column, static_cast<std::int32_t>(text.size())});
  if (n <= 0) return;
  Lmseti(row, column, text.substr(0, static_cast<std::size_t>(n)), n, slot_colour(fg), slot_colour(bg));
}

// Stops the program on a broken calling contract: the text in a box, then exit status 1.
[[noreturn]] void field_stop(std::string_view text);

// Kind of list in use for a kind as the page gave it: its magnitude, less 10 above 10,
// 6 taken as 4.
inline std::int32_t list_kind_in_use(std::int32_t given) {
  std::int32_t k = given < 0 ? -given : given;
  if (k > 10) k -= 10;
  if (k == 6) k = 4;
  return k;
}

// Matches the field's text against its open list (text or number items).
inline void list_match(std::string_view text, std::int32_t length) {
  if (mpull.kind < kChoiceList || mpull.kind > kCheckList || mpull.open_flag == 0) return;
  if (mskcom.text_field == 1) {
    std::int32_t found = 0;
    Lmpuls(text, length, 0, found);
  } else {
    Lmpuln(text, length);
  }
}

}  // namespace tes
