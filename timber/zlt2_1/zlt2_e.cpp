// Zlt2_e: one pass through the input screens of a multi-part column.
#include "framework/project/help.h"
#include "framework/project/loadbind.h"
#include "framework/screen/fields.h"
#include "incl/commal.h"
#include "incl/tes_mqw.h"
#include "timber/common/pomoc.h"
#include "timber/common/temporary_save.h"
#include "timber/zlt2/zlt2.h"
#include "timber/zlt2_1/fields.h"
#include "timber/zlt2_1/program.h"
#include "timber/zlt2_1/screens.h"

namespace tes {

namespace {

enum class Step { S1, S2, S3, S3z, S4, S4z, S5, Choice, Save };

constexpr std::int32_t kChoiceMask = 199;

bool back(std::int32_t code) { return code == 2 || code == 5; }

// The screen a choice leads to; 6 (or anything else above 5) is the save.
Step entry_of(std::int32_t choice) {
  switch (choice) {
    case 2: return Step::S2;
    case 3: return Step::S3;
    case 4: return Step::S4;
    case 5: return Step::S5;
    case 6: return Step::Save;
    default: return Step::S1;
  }
}

}  // namespace

bool Zlt2_e(std::int32_t& status) {
  status = 0;
  // No screen is reached yet: a cancelled pass must not offer a temporary save.
  tes_mqw.chapter = 0;
  // The link table of an earlier pass is given back before this pass takes its own.
  Lwfree();
  Lwinit(0, 2, 11, 5);
  Arb1Zlt2& r = arb1_zlt2;
  std::int32_t& code = commal.key_result;
  const std::int32_t state = commal.prog_state;

  if (state == kStateLoadPosition) {
    Zl2_dat();
    // A result left from an earlier pass is no answer of the conversion question.
    code = 0;
    status = zlt2_read_arb1();
    if (status != 0) {
      arb1_failed_box(true);
      code = 3;
      set_mask_state(1);
      return false;
    }
    if (code == 3) {
      set_mask_state(1);
      return false;
    }
    // Stored values the screens cannot show are set to their defaults, once told.
    if (zlt2_reset_out_of_range(r)) Pomoc(zlt2::kRangeMessage);
  }
  set_help_base("zlt2");
  if (state == kStateNewPosition) Zl2_dat();

  Step at = Step::S1;
  if (state == kStateLoadPosition) {
    std::int32_t choice = 1;
    Scrsel(code, choice, zlt2::kInputMasks.view(), kChoiceMask);
    if (code == 2 || code == 3 || code == 5) return false;
    at = entry_of(choice);
  }

  for (;;) {
    switch (at) {
      case Step::S1:
        tes_mqw.chapter = 1;
        Zl2_1(code);
        if (code == 2 || code == 3 || code == 5) return false;
        at = Step::S2;
        break;
      case Step::S2:
        tes_mqw.chapter = 2;
        Zl2_5(code);
        if (code == 3) return false;
        at = back(code) ? Step::S1 : Step::S3;
        break;
      case Step::S3:
        tes_mqw.chapter = 3;
        Zl2_2(code);
        if (code == 3) return false;
        at = back(code) ? Step::S2 : Step::S3z;
        break;
      case Step::S3z:
        // A screen that is not shown passes the result on, in either direction.
        if (r.UseHZ == 1) {
          tes_mqw.chapter = 3;
          Zl2_2z(code);
        }
        if (code == 3) return false;
        at = back(code) ? Step::S3 : Step::S4;
        break;
      case Step::S4:
        if (r.DeflectionH == 1) {
          tes_mqw.chapter = 4;
          Zl2_3(code);
        }
        if (code == 3) return false;
        at = back(code) ? Step::S3z : Step::S4z;
        break;
      case Step::S4z:
        if (r.DeflectionHZ == 1) {
          tes_mqw.chapter = 4;
          Zl2_3z(code);
        }
        if (code == 3) return false;
        at = back(code) ? Step::S4 : Step::S5;
        break;
      case Step::S5:
        tes_mqw.chapter = 5;
        Zl2_4(code);
        if (back(code)) {
          at = Step::S4z;
          break;
        }
        if (code == 3 || code == 4) return false;
        at = state == kStateLoadPosition ? Step::Choice : Step::Save;
        break;
      case Step::Choice: {
        std::int32_t choice = 6;
        Scrsel(code, choice, zlt2::kInputMasks.view(), kChoiceMask);
        if (code == 2 || code == 3 || code == 5) return false;
        at = (choice >= 1 && choice <= 5) ? entry_of(choice) : Step::Save;
        break;
      }
      case Step::Save:
        status = zlt2_write_arb1();
        if (status != 0) {
          // Nothing half written may reach the stored position.
          arb1_failed_box(false);
          tes_mqw.chapter = 0;
          code = 3;
          return false;
        }
        set_mask_state(1);
        Lwsave(0);
        return true;
    }
  }
}

}  // namespace tes
