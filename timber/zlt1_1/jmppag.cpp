// Jmppag: the jump page of a stored position, where the user chooses the page to go to.
#include <algorithm>
#include <cmath>

#include "framework/screen/fields.h"
#include "framework/screen/masks.h"
#include "framework/screen/screen.h"
#include "incl/compos.h"
#include "timber/common/screen_helpers.h"
#include "timber/zlt1_1/program.h"

namespace tes {

namespace {

constexpr std::int32_t kChoices = 5;

}  // namespace

void Jmppag(std::int32_t& result, std::int32_t& choice, std::string_view mask_file, std::int32_t mask) {
  const Arb1Zlt1& r = arb1_zlt1;
  const BucklingDemand page4 = zl1_4_demand(r, component_links(1), component_links(2));
  Eas();
  std::int32_t pass = 2;
  rdmsk(mask_file, mask);
  // The page is drawn afresh: a redraw request left by a notice before it (the mask state
  // above 1) is no event of this page, and would keep the field from ever waiting.
  std::int32_t plain = 1;
  Lmgpma(1, 1, plain);
  for (;;) {
    rdpull(1);
    // After a temporary save only the pages up to the one reached are offered.
    if (compos.pos_values[14] == 1) {
      const std::int32_t reached = std::max<std::int32_t>(compos.pos_values[13], choice);
      for (std::int32_t k = reached + 1; k <= kChoices; ++k) disable_list_entry(k, kChoices);
    }
    if (r.DeflectionH != 1 && r.DeflectionHZ != 1) disable_list_entry(3, kChoices);
    if (!page4.shown) disable_list_entry(4, kChoices);

    float value = static_cast<float>(choice);
    rt::Chars<1> text;
    Fne(16, 14, 4, "f1.0", static_cast<float>(choice), 'N', static_cast<float>(choice), " ", result, pass, value,
        text.ref());
    if (result == 1 || result == 2 || result == 5) continue;
    if (result != 3 && result != 4) choice = static_cast<std::int32_t>(std::lround(value));
    std::int32_t state = 0;
    Lmgpma(2, 1, state);
    if (state > 1) continue;
    Eas();
    return;
  }
}

}  // namespace tes
