// The field helpers of the screens of ZLT2_1: number and text fields with their help
// number, the key codes of the screen protocol and the small value checks the screens
// share.
#pragma once

#include <cstdint>
#include <string_view>

#include "rt/chars.h"

namespace tes {

// Key codes a field or the end step leaves with.
inline constexpr std::int32_t kKeyPgDn = 1, kKeyUp = 2, kKeyEsc = 3, kKeyDown = 4, kKeyPgUp = 5;

// A value was typed and taken (any code but 1 to 5).
inline bool key_accepted(std::int32_t code) { return code < 1 || code > 5; }

// Number field at (column, row) with the field spec ("f5.1"); the help number is set for
// F1 and messages before the field. The copy key brings the value back. The value typed,
// or `value` when nothing was taken.
float zl2_number(std::int32_t column, std::int32_t row, std::string_view spec, float value, std::int32_t help,
                 std::int32_t pass, std::int32_t& code);
// Text field of `length` characters showing `text`; the text typed into `result`.
void zl2_text(std::int32_t column, std::int32_t row, std::int32_t length, std::string_view text, std::int32_t help,
              std::int32_t pass, std::int32_t& code, rt::CharsRef result);

// Value checks with their messages (Pomoc); each returns 1 when the value is refused.
// A value below the minimum by the tolerance, or a negative value: message `message`.
std::int32_t Minchk(float value, float minimum, std::int32_t message);
// A value that is not positive: message -4.
std::int32_t Undef4(float value);
// A negative value: message -15.
std::int32_t Neg15(float value);

// The mask state word (1 draws the next mask plainly, 2 redraws the screen, 3 jumps back
// into a field), and the jump target's row and column.
void set_mask_state(std::int32_t state);
std::int32_t mask_state();

// A value rounded to the nearest integer, halves away from zero.
std::int32_t rounded(float value);

}  // namespace tes
