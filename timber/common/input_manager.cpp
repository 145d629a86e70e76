// The manager loop of the timber input programs.
#include "timber/common/input_manager.h"

#include "framework/project/chaina.h"
#include "framework/project/datu.h"
#include "framework/screen/manager.h"
#include "framework/screen/screen.h"
#include "incl/COMZUS.h"
#include "incl/commal.h"

namespace tes {

namespace {

// The data files kept with the position beside file 1: the load links (16) and the
// results that other positions take loads from (17).
void set_extra_files() {
  comzus.zus_count = 2;
  comzus.zus_files[0] = 16;
  comzus.zus_files[1] = 17;
}

}  // namespace

void input_manager_loop(bool single, rt::Chars<16>& position, const InputPasses& passes) {
  rt::Chars<30> next;
  for (;;) {
    set_extra_files();
    if (single) {
      commal.prog_state = kStateLoadPosition;
      Modifi(position);
    } else {
      Mask();
    }
    const std::int32_t state = commal.prog_state;
    std::int32_t status = 0;
    if (state == kStateEnd) {
      next = "START";
      break;
    }
    if (state == kStateNewPosition) {
      const bool written = passes.edit(status);
      const std::int32_t r = commal.key_result;
      const bool save = passes.new_needs_record ? written : (r != 2 && r != kKeyCancel && r != kKeyPageBack);
      if (save) Pabspr(status);
    } else if (state == kStateOpenPosition || state == kStateLoadPosition) {
      passes.edit(status);
      const std::int32_t r = commal.key_result;
      const bool saved = r != kKeyCancel && r != kKeyPageBack;
      if (saved) Pabspr(status);
      if (state == kStateLoadPosition && single && saved) {
        next = " ";
        break;
      }
    } else if (state == kStateCompute) {
      next = passes.compute_action;
      break;
    } else if (state == kStatePrintRun) {
      if (passes.print_run()) {
        next = "AUSG.EXE";
        break;
      }
      // Nothing listed: no viewer; a run for one position ends here.
      if (single) {
        next = " ";
        break;
      }
    }
  }
  Endmsk();
  Chai30(next.ref());
}

}  // namespace tes
