// The field helpers and value checks of the screens of ZLT2_1.
#include "timber/zlt2_1/fields.h"

#include <cmath>

#include "framework/screen/fields.h"
#include "incl/mpull.h"
#include "timber/common/ird.h"
#include "timber/common/pomoc.h"

namespace tes {

float zl2_number(std::int32_t column, std::int32_t row, std::string_view spec, float value, std::int32_t help,
                 std::int32_t pass, std::int32_t& code) {
  // The help number lies in shared state that the field reads, so it is set before each Fne call.
  mpull.help_no = help;
  float result = value;
  rt::Chars<1> unused;
  // The length passed is that of the format text, 4 for "f5.1", not the width of the field.
  Fne(column, row, static_cast<std::int32_t>(spec.size()), spec, value, 'N', value, "", code, pass, result,
      unused.ref());
  return result;
}

void zl2_text(std::int32_t column, std::int32_t row, std::int32_t length, std::string_view text, std::int32_t help,
              std::int32_t pass, std::int32_t& code, rt::CharsRef result) {
  mpull.help_no = help;
  float unused = 0.0f;
  Fne(column, row, length, text, 0.0f, 'S', 0.0f, text, code, pass, unused, result);
}

std::int32_t Minchk(float value, float minimum, std::int32_t message) {
  // Only a positive value is compared with the minimum. With a minimum of 6, a value of 4 is
  // refused but 0 passes as not filled in; callers that need a value use Undef4.
  const bool below = Ird(value) == 1 && Ird(static_cast<float>(double(value) - double(minimum))) == -1;
  if (!below && Ird(value) != -1) return 0;
  Pomoc(message);
  return 1;
}

std::int32_t Undef4(float value) {
  if (Ird(value) == 1) return 0;
  Pomoc(-4);
  return 1;
}

std::int32_t Neg15(float value) {
  // Zero passes here, while Undef4 refuses it.
  if (Ird(value) != -1) return 0;
  Pomoc(-15);
  return 1;
}

void set_mask_state(std::int32_t state) { Lmgpma(1, 1, state); }

std::int32_t mask_state() {
  std::int32_t state = 0;
  // The first argument selects the direction: 1 stores the word, 2 fetches it.
  Lmgpma(2, 1, state);
  return state;
}

std::int32_t rounded(float value) { return static_cast<std::int32_t>(std::lround(value)); }

}  // namespace tes
