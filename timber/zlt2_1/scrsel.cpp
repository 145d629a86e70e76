// Scrsel: the screen choice of a stored position, where the user chooses the screen to go
// to or the save.
#include <algorithm>
#include <cmath>

#include "framework/screen/fields.h"
#include "framework/screen/masks.h"
#include "framework/screen/screen.h"
#include "incl/arb1_zlt2.h"
#include "incl/compos.h"
#include "timber/common/screen_helpers.h"
#include "timber/zlt2_1/fields.h"
#include "timber/zlt2_1/program.h"

namespace tes {

namespace {

constexpr std::int32_t kChoices = 6;

}  // namespace

void Scrsel(std::int32_t& result, std::int32_t& choice, std::string_view mask_file, std::int32_t mask) {
  const Arb1Zlt2& r = arb1_zlt2;
  Eas();
  std::int32_t pass = 2;
  rdmsk(mask_file, mask);
  // The field is drawn afresh: a redraw request left by a notice before it is no event of
  // this field, and would keep it from ever waiting.
  set_mask_state(1);
  for (;;) {
    rdpull(1);
    // After a temporary save only the screens up to the one reached are offered.
    if (compos.pos_values[14] == 1) {
      const std::int32_t reached = std::max<std::int32_t>(compos.pos_values[13], choice);
      for (std::int32_t k = reached + 1; k <= kChoices; ++k) disable_list_entry(k, kChoices);
    }
    if (r.DeflectionH != 1 && r.DeflectionHZ != 1) disable_list_entry(4, kChoices);

    float value = static_cast<float>(choice);
    rt::Chars<1> text;
    Fne(16, 14, 4, "f1.0", static_cast<float>(choice), 'N', static_cast<float>(choice), " ", result, pass, value,
        text.ref());
    if (result == 1 || result == 2 || result == 5) continue;
    if (result != 3 && result != 4) choice = rounded(value);
    if (mask_state() > 1) continue;
    Eas();
    return;
  }
}

}  // namespace tes
